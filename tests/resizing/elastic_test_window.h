#pragma once
// A small window on the elastic base, declared like the program's windows
// with a control table, and the fixture that opens it headless.
#include "framework/controls.h"
#include "framework/timer.h"
#include "framework/windows.h"
#include "resizing/elastic_window.h"
#include "tests/support/sandbox_test.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// A text area of the program's own (the spell-checking one is such a subclass).
class CheckingTextArea : public fw::TextArea {};

// A label whose font can be made to fail, to see how a pass treats an error
// of the framework.
class BrittleLabel : public fw::Label {
public:
    static inline bool refuseFonts = false;

protected:
    void ApplyFont(const QFont& font) override;
};

// Makes the kinds above (and the elastic canvas) known to the tables.
void RegisterTestKinds();

// The mixed control set, in creation order. Design size 800 x 600.
extern const fw::ControlRow kMixedControls[];
extern const int kMixedControlCount;

class frmElastic : public ElasticWindow {
public:
    static constexpr const char* kClassName = "frmElastic";

    // Set before the window is first touched.
    static inline int designWidth = 800;
    static inline int designHeight = 600;
    static inline std::function<void(frmElastic&)> onOpen;
    // Stands for a platform that reports only the settled size: the live
    // resize reaches the window's own event without the kit's pass.
    static inline bool onlySettledSizes = false;

    // What the window's own events saw, in order ("open", "resizing", ...).
    QStringList events;
    // cmdGo's left edge whenever Resizing or Resized ran.
    std::vector<int> goLeftAtResizeEvents;
    int recordsAtOpen = -1;
    int modeAtOpen = -1;

    using ElasticWindow::ControlRecords;
    using ElasticWindow::CurrentResizeMode;

    void OnResizing() override
    {
        if (onlySettledSizes)
            Event_Resizing();
        else
            ElasticWindow::OnResizing();
    }

    fw::RectControl& Rect(const char* name) const { return *Get<fw::RectControl>(QString::fromUtf8(name)); }

protected:
    void Layout() override;
    void CreateControls() override;
    void Event_Open() override;
    void Event_Resized() override;
    void Event_Resizing() override;
    void Event_Activate() override { events << "activate"; }
};

class ElasticWindowTest : public test_support::SandboxTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the window at the given design size.
    frmElastic& Open(int designWidth = 800, int designHeight = 600);
};
