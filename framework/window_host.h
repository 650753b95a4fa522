#pragma once
// The Qt side of a window: the top-level frame with its menu bar, the content
// area the controls live on, and the filter that turns widget input into the
// controls' events. Internal to the framework.
#include <QMainWindow>
#include <QPointer>
#include <QTimer>

namespace fw {

class Window;
class RectControl;

class ContentWidget : public QWidget {
public:
    ContentWidget(Window* window, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    Window* window_;
};

class WindowHost : public QMainWindow {
public:
    explicit WindowHost(Window* window);
    ContentWidget* Content() const { return content_; }
    // Rebuilds the Qt menu bar from the window's MenuBar model.
    void RebuildMenus();
    void SyncMenuItem(const class MenuItem* item);
    void Detach() { window_ = nullptr; }
    // Resized follows the last of a run of live resizes.
    void ScheduleResized() { resizedDebounce_.start(); }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Window* window_;
    ContentWidget* content_;
    QTimer resizedDebounce_;
    friend class ContentWidget;
};

// Turns mouse, key and focus input on a control's widget into its events.
class ControlEventFilter : public QObject {
public:
    ControlEventFilter(RectControl* control, QObject* parent);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    RectControl* control_;
    bool dragging_ = false;
};

// Key text as the program sees it (Return is Chr(13), arrows 28-31).
QString KeyText(int qtKey, const QString& text);

// Whether the last mouse press was a contextual click (secondary button, or
// primary with Control held).
bool IsContextualClick();

} // namespace fw
