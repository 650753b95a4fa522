#pragma once
#include "framework/control.h"

namespace fw {

// Push button. Push() runs its Action at once, nested, whether the button is
// shown, enabled or outside the window: hidden buttons serve as procedures.
class PushButton : public RectControl {
public:
    static constexpr ControlKind kKind = ControlKind::PushButton;
    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    bool Default() const { return default_; }
    void SetDefault(bool v);
    bool Cancel() const { return cancel_; }
    void SetCancel(bool v) { cancel_ = v; }
    void Push();
    bool TakesFocus() const override { return true; }

protected:
    QWidget* CreateWidget(QWidget* content) override;

private:
    QString caption_;
    bool default_ = false;
    bool cancel_ = false;
};

// A flat button with a caption (and optionally a picture).
class BevelButton : public PushButton {
public:
    static constexpr ControlKind kKind = ControlKind::BevelButton;

protected:
    QWidget* CreateWidget(QWidget* content) override;
};

class Label : public RectControl {
public:
    static constexpr ControlKind kKind = ControlKind::Label;
    enum Alignment { kAlignDefault = 0, kAlignLeft = 1, kAlignCenter = 2, kAlignRight = 3 };
    QString Text() const { return text_; }
    void SetText(const QString& text);
    int TextAlign() const { return align_; }
    void SetTextAlign(int align);
    bool Multiline() const { return multiline_; }
    void SetMultiline(bool v);
    void SetOpaque(bool v);

protected:
    QWidget* CreateWidget(QWidget* content) override;

private:
    void ApplyAlignment();
    void ApplyOpaque(QWidget* label);
    QString text_;
    int align_ = kAlignDefault;
    bool multiline_ = false;
    bool opaque_ = false;
};

class GroupBox : public RectControl {
public:
    static constexpr ControlKind kKind = ControlKind::GroupBox;
    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);

protected:
    QWidget* CreateWidget(QWidget* content) override;

private:
    QString caption_;
};

// Check box: its Action runs whenever its value changes, by user or code.
class CheckBox : public RectControl {
public:
    static constexpr ControlKind kKind = ControlKind::CheckBox;
    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    bool Value() const { return value_; }
    void SetValue(bool v);
    bool TakesFocus() const override { return true; }

protected:
    QWidget* CreateWidget(QWidget* content) override;

private:
    QString caption_;
    bool value_ = false;
};

// Radio button: one group per container. Its Action runs once when it turns
// on, by user or code; turning off, or on when already on, runs nothing.
class RadioButton : public RectControl {
public:
    static constexpr ControlKind kKind = ControlKind::RadioButton;
    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    bool Value() const { return value_; }
    void SetValue(bool v);
    bool TakesFocus() const override { return true; }

protected:
    QWidget* CreateWidget(QWidget* content) override;

private:
    void ApplyValue();
    QString caption_;
    bool value_ = false;
};

// Small clickable triangle; Facing 0 points left, 1 right, 2 up, 3 down.
class PopupArrow : public RectControl {
public:
    static constexpr ControlKind kKind = ControlKind::PopupArrow;
    int Facing() const { return facing_; }
    void SetFacing(int facing);
    bool ShowsText() const override { return false; }

protected:
    QWidget* CreateWidget(QWidget* content) override;

private:
    int facing_ = 0;
};

// Disclosure triangle: its Action runs when its value changes.
class DisclosureTriangle : public RectControl {
public:
    static constexpr ControlKind kKind = ControlKind::DisclosureTriangle;
    bool Value() const { return value_; }
    void SetValue(bool v);
    int Facing() const { return facing_; }
    void SetFacing(int facing)
    {
        facing_ = facing;
        Refresh();
    }
    bool ShowsText() const override { return false; }
    void DefaultMouseDown() override { SetValue(!value_); }

protected:
    QWidget* CreateWidget(QWidget* content) override;

private:
    bool value_ = false;
    int facing_ = 0;
};

} // namespace fw
