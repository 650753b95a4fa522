#pragma once
#include "framework/control.h"

#include <functional>
#include <vector>

namespace fw {

// Common ground of text fields and text areas. Setting Text from code raises
// TextChange like typing does. Selections are 0-based.
class TextEdit : public RectControl {
public:
    virtual QString Text() const = 0;
    virtual void SetText(const QString& text) = 0;
    virtual int SelStart() const = 0;
    virtual void SetSelStart(int start) = 0;
    virtual int SelLength() const = 0;
    virtual void SetSelLength(int length) = 0;
    QString SelText() const;
    virtual void SetSelText(const QString& text) = 0;
    void SelectAll();

    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool v);
    QColor BackColor() const { return backColor_; }
    void SetBackColor(const QColor& color);
    int Alignment() const { return alignment_; }
    void SetAlignment(int align);

    // The standard editing commands on this field.
    virtual void Undo() = 0;
    virtual void Cut() = 0;
    virtual void Copy() = 0;
    virtual void Paste() = 0;
    void Clear() { SetSelText(QString()); }

    bool TakesFocus() const override { return true; }

    // Told after each change of the text, whoever made it (typing, a paste,
    // cut, delete, undo, a drop, code), beside the TextChange event: what
    // the window keeps in step with the text, which its design binds no
    // handler for.
    void FollowText(std::function<void()> follower) { followers_.push_back(std::move(follower)); }

protected:
    // The followers told, then TextChange raised.
    void TextChanged();
    virtual void ApplyReadOnly() = 0;
    virtual void ApplyAlignment() = 0;
    void ApplyBackColor();

private:
    bool readOnly_ = false;
    QColor backColor_ = QColor(255, 255, 255);
    int alignment_ = 0;
    std::vector<std::function<void()>> followers_;
};

// Single-line text field. Control characters other than tab and line breaks
// never enter it, whether typed, pasted, dropped or set. A line break the
// user types, pastes or drops becomes a blank; a text set from code keeps
// its line breaks in Text() (hidden fields carry the program's texts) and
// shows them as blanks. Without a limit (LimitText 0) it takes any length.
class TextField : public TextEdit {
public:
    static constexpr ControlKind kKind = ControlKind::TextField;
    QString Text() const override;
    void SetText(const QString& text) override;
    int SelStart() const override;
    void SetSelStart(int start) override;
    int SelLength() const override;
    void SetSelLength(int length) override;
    void SetSelText(const QString& text) override;
    // 0 means no limit.
    int LimitText() const { return limit_; }
    void SetLimitText(int limit);
    bool Password() const { return password_; }
    void SetPassword(bool v);
    void Undo() override;
    void Cut() override;
    void Copy() override;
    void Paste() override;

protected:
    QWidget* CreateWidget(QWidget* content) override;
    void ApplyReadOnly() override;
    void ApplyAlignment() override;

private:
    QString text_;
    int limit_ = 0;
    bool password_ = false;
};

// Several lines; the program's line break is CR (character 13). SelChange
// follows the user: typing, keys and clicks that move the caret or change
// the selection or the text raise it; what code sets (text, selection,
// colours) raises none, so a handler of SelChange may move the selection.
// Pasted and dropped text loses its control characters other than tab and
// line breaks; on a single line (SingleLine) each line break becomes a blank.
class TextArea : public TextEdit {
public:
    static constexpr ControlKind kKind = ControlKind::TextArea;
    QString Text() const override;
    void SetText(const QString& text) override;
    int SelStart() const override;
    void SetSelStart(int start) override;
    int SelLength() const override;
    void SetSelLength(int length) override;
    void SetSelText(const QString& text) override;
    // Colours the selected text or, with an empty selection, what is typed next.
    void SetSelTextColor(const QColor& color);
    // Colours a stretch of the text without touching the selection.
    void SetRangeTextColor(int start, int length, const QColor& color);
    // The colour of the character at a 0-based offset.
    QColor TextColorAt(int offset) const;
    // Character offset under a point in the control's coordinates.
    int CharPosAtXY(int x, int y) const;
    void ScrollToTop();
    // One line: Return types nothing, a line break pasted, dropped or set is a blank.
    bool SingleLine() const { return singleLine_; }
    void SetSingleLine(bool v);
    void Undo() override;
    void Cut() override;
    void Copy() override;
    void Paste() override;

protected:
    QWidget* CreateWidget(QWidget* content) override;
    void ApplyReadOnly() override;
    void ApplyAlignment() override;
    void ApplyTextColor(const QColor& color) override;
    // Return types a line break while the user may type.
    bool KeepsReturn() const override { return !ReadOnly() || TextEdit::KeepsReturn(); }

private:
    class Quiet;
    void UserMovedOrTyped();

    bool singleLine_ = false;
    QString pending_;      // text before the widget exists
    int codeChanging_ = 0; // code sets the text or selection: no SelChange
    int recolouring_ = 0;  // code colours text: neither SelChange nor TextChange
    int lastAnchor_ = -1, lastPosition_ = -1, lastRevision_ = -1;
};

} // namespace fw
