#pragma once
#include <QString>
#include <utility>
#include <vector>

class QWidget;

namespace fw {

enum class MouseCursor { kStandard, kWait, kFinger };

class CursorService {
public:
    virtual ~CursorService() = default;
    // The pointer over the whole program: the wait cursor during long work,
    // kStandard to go back to each control's own pointer.
    virtual void SetCursor(MouseCursor cursor) = 0;
    // The pointer while the mouse is over one control (the finger over lists).
    virtual void SetControlCursor(QWidget* control, MouseCursor cursor) = 0;
};

void SetCursor(MouseCursor cursor);
void SetControlCursor(QWidget* control, MouseCursor cursor);

// Replaces the cursor service; returns the one it replaced (nullptr when that
// was the real one). nullptr restores the real one.
CursorService* SetCursorService(CursorService* service);

// Records every change instead of showing it.
class RecordingCursor : public CursorService {
public:
    void SetCursor(MouseCursor cursor) override;
    void SetControlCursor(QWidget* control, MouseCursor cursor) override;

    // The program-wide pointer now (kStandard before any change).
    MouseCursor Current() const { return current_; }
    const std::vector<MouseCursor>& Changes() const { return changes_; }
    // Control changes as (control's object name, cursor).
    const std::vector<std::pair<QString, MouseCursor>>& ControlChanges() const { return controlChanges_; }

private:
    MouseCursor current_ = MouseCursor::kStandard;
    std::vector<MouseCursor> changes_;
    std::vector<std::pair<QString, MouseCursor>> controlChanges_;
};

} // namespace fw
