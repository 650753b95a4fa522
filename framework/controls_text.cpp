#include "framework/controls_text.h"

#include "framework/text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QValidator>
#include <algorithm>
#include <limits>

namespace fw {

namespace {
QString ToProgramLines(QString text)
{
    // Paragraph and line separators all become the program's CR.
    text.replace(QChar(0x2029), QChar('\r'));
    text.replace(QChar(0x2028), QChar('\r'));
    text.replace(QChar('\n'), QChar('\r'));
    return text;
}
QString ToWidgetLines(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QChar('\r'), QChar('\n'));
    return text;
}
// Text as an area takes it: on one line, with blanks for its line breaks.
QString Kept(bool singleLine, const QString& text)
{
    return singleLine ? OnOneLine(text) : text;
}
// A field takes no control character, however it comes in (typed, pasted,
// dropped or set), and holds one line: a line break the user brings in
// becomes a blank. (What code sets is kept whole by TextField itself: hidden
// fields carry the program's own texts, a teach text with its paragraphs.)
class OneLineWithoutControls : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override
    {
        const int before = static_cast<int>(OnOneLine(WithoutControlCharacters(input.left(pos))).size());
        input = OnOneLine(WithoutControlCharacters(input));
        pos = before;
        return Acceptable;
    }
};
// Qt's line edit cuts its text at 32,767 characters unless told otherwise;
// a field without a limit of its own takes any length.
int MaxLengthOf(int limit)
{
    return limit > 0 ? limit : std::numeric_limits<int>::max();
}

// A text area's widget. Pastes and drops take only the plain text, without
// its control characters (and on a single line with blanks for its line
// breaks); an empty clipboard (on X11, one nobody owns) offers no format at
// all, and Qt's own paste reads the first format without looking, so such
// data never reaches it. Return types nothing on a single line. Ctrl+Z takes
// back text, never only the check's colours.
class AreaEdit : public QTextEdit {
public:
    AreaEdit(QWidget* parent, TextArea* area) : QTextEdit(parent), area_(area) {}

    void PasteText()
    {
        if (const QMimeData* source = QGuiApplication::clipboard()->mimeData())
            insertFromMimeData(source);
    }

protected:
    void insertFromMimeData(const QMimeData* source) override
    {
        if (!source || !source->hasText())
            return;
        QMimeData plain;
        plain.setText(Kept(area_->SingleLine(), WithoutControlCharacters(source->text())));
        QTextEdit::insertFromMimeData(&plain);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
            PasteText();
            event->accept();
            return;
        }
        if (area_->SingleLine() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
            event->accept();
            return;
        }
        if (event == QKeySequence::Undo && !isReadOnly()) {
            event->accept();
            area_->Undo();
            return;
        }
        QTextEdit::keyPressEvent(event);
    }
    // A move that began a drag returns once the drag is over: the button was
    // let go inside the drag's loop, which handed that release to where the
    // text was dropped, never here. Qt's area would go on as if the button
    // were held: when the move had left it, it scrolls on a timer that moves
    // the pointer again, and that move begins another drag, which takes the
    // user's next click as its drop. Let go during the move, the area is
    // handed the release it missed.
    void mouseMoveEvent(QMouseEvent* event) override
    {
        const bool held = QGuiApplication::mouseButtons() & Qt::LeftButton;
        QTextEdit::mouseMoveEvent(event);
        if (held && !(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
            // No button: the text and the caret stay as the drop left them.
            QMouseEvent release(QEvent::MouseButtonRelease, event->position(), event->scenePosition(),
                                event->globalPosition(), Qt::NoButton, Qt::NoButton, event->modifiers());
            QTextEdit::mouseReleaseEvent(&release);
        }
    }

private:
    TextArea* area_;
};

Qt::Alignment HorizontalAlignment(int align)
{
    switch (align) {
    case 2: return Qt::AlignHCenter;
    case 3: return Qt::AlignRight;
    default: return Qt::AlignLeft;
    }
}
} // namespace

// ---- TextEdit

QString TextEdit::SelText() const
{
    return Text().mid(SelStart(), SelLength());
}

void TextEdit::SelectAll()
{
    SetSelStart(0);
    SetSelLength(static_cast<int>(Text().size()));
}

void TextEdit::TextChanged()
{
    // The followers first: a TextChange handler may close the window.
    for (const std::function<void()>& follower : followers_)
        follower();
    Raise(QStringLiteral("TextChange"));
}

void TextEdit::SetReadOnly(bool v)
{
    readOnly_ = v;
    ApplyReadOnly();
}

void TextEdit::SetBackColor(const QColor& color)
{
    backColor_ = color;
    ApplyBackColor();
}

void TextEdit::ApplyBackColor()
{
    if (!Widget())
        return;
    QPalette palette = Widget()->palette();
    palette.setColor(QPalette::Base, backColor_);
    Widget()->setPalette(palette);
}

void TextEdit::SetAlignment(int align)
{
    alignment_ = align;
    ApplyAlignment();
}

// ---- TextField

QWidget* TextField::CreateWidget(QWidget* content)
{
    auto* edit = new QLineEdit(content);
    edit->setValidator(new OneLineWithoutControls(edit));
    edit->setMaxLength(MaxLengthOf(limit_));
    edit->setText(text_);
    edit->setEchoMode(password_ ? QLineEdit::Password : QLineEdit::Normal);
    QObject::connect(edit, &QLineEdit::textChanged, [this](const QString& t) {
        if (t == text_)
            return;
        text_ = t;
        TextChanged();
    });
    QObject::connect(edit, &QLineEdit::selectionChanged, [this] { Raise(QStringLiteral("SelChange")); });
    return edit;
}

QString TextField::Text() const
{
    return text_;
}

void TextField::SetText(const QString& text)
{
    const QString t = AsFieldText(text, limit_);
    if (auto* e = qobject_cast<QLineEdit*>(Widget())) {
        if (e->text() != t) {
            QSignalBlocker block(e);
            e->setText(t);
        }
    }
    if (t == text_)
        return;
    text_ = t;
    TextChanged();
}

int TextField::SelStart() const
{
    auto* e = qobject_cast<QLineEdit*>(Widget());
    if (!e)
        return 0;
    return e->hasSelectedText() ? e->selectionStart() : e->cursorPosition();
}

void TextField::SetSelStart(int start)
{
    if (auto* e = qobject_cast<QLineEdit*>(Widget()))
        e->setCursorPosition(std::clamp(start, 0, static_cast<int>(text_.size())));
}

int TextField::SelLength() const
{
    auto* e = qobject_cast<QLineEdit*>(Widget());
    return e ? e->selectedText().size() : 0;
}

void TextField::SetSelLength(int length)
{
    if (auto* e = qobject_cast<QLineEdit*>(Widget())) {
        int start = e->cursorPosition();
        e->setSelection(start, std::clamp(length, 0, static_cast<int>(text_.size()) - start));
    }
}

void TextField::SetSelText(const QString& text)
{
    if (auto* e = qobject_cast<QLineEdit*>(Widget()))
        e->insert(text); // raises TextChange through the widget
}

void TextField::SetLimitText(int limit)
{
    limit_ = std::max(0, limit);
    if (auto* e = qobject_cast<QLineEdit*>(Widget()))
        e->setMaxLength(MaxLengthOf(limit_));
}

void TextField::SetPassword(bool v)
{
    password_ = v;
    if (auto* e = qobject_cast<QLineEdit*>(Widget()))
        e->setEchoMode(v ? QLineEdit::Password : QLineEdit::Normal);
}

void TextField::ApplyReadOnly()
{
    if (auto* e = qobject_cast<QLineEdit*>(Widget()))
        e->setReadOnly(ReadOnly());
}

void TextField::ApplyAlignment()
{
    if (auto* e = qobject_cast<QLineEdit*>(Widget()))
        e->setAlignment(HorizontalAlignment(Alignment()) | Qt::AlignVCenter);
}

void TextField::Undo()
{
    if (auto* e = qobject_cast<QLineEdit*>(Widget()))
        e->undo();
}
void TextField::Cut()
{
    if (auto* e = qobject_cast<QLineEdit*>(Widget()))
        e->cut();
}
void TextField::Copy()
{
    if (auto* e = qobject_cast<QLineEdit*>(Widget()))
        e->copy();
}
void TextField::Paste()
{
    if (auto* e = qobject_cast<QLineEdit*>(Widget()))
        e->paste();
}

// ---- TextArea

namespace {
// A colour given to text joins the last edit, so that one Undo takes back
// the typing and the colour it brought together.
void MergeIntoLastEdit(QTextCursor& cursor, const QTextCharFormat& format)
{
    cursor.joinPreviousEditBlock();
    cursor.mergeCharFormat(format);
    cursor.endEditBlock();
}

} // namespace

// Marks a stretch of code that changes the text, the selection or colours.
class TextArea::Quiet {
public:
    explicit Quiet(int& counter) : counter_(counter) { ++counter_; }
    ~Quiet() { --counter_; }
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;

private:
    int& counter_;
};

QWidget* TextArea::CreateWidget(QWidget* content)
{
    auto* edit = new AreaEdit(content, this);
    edit->setAcceptRichText(false);
    edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    edit->setVerticalScrollBarPolicy(singleLine_ ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
    edit->setLineWrapMode(singleLine_ ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
    edit->setTabChangesFocus(true);
    edit->setPlainText(ToWidgetLines(pending_));
    pending_.clear();
    QObject::connect(edit, &QTextEdit::textChanged, [this] {
        if (recolouring_ == 0)
            TextChanged();
        UserMovedOrTyped();
    });
    QObject::connect(edit, &QTextEdit::selectionChanged, [this] { UserMovedOrTyped(); });
    QObject::connect(edit, &QTextEdit::cursorPositionChanged, [this] { UserMovedOrTyped(); });
    return edit;
}

// One SelChange per change, however many of the widget's signals tell of it.
void TextArea::UserMovedOrTyped()
{
    auto* e = qobject_cast<QTextEdit*>(Widget());
    if (!e)
        return;
    const QTextCursor c = e->textCursor();
    const int revision = e->document()->revision();
    if (c.anchor() == lastAnchor_ && c.position() == lastPosition_ && revision == lastRevision_)
        return;
    lastAnchor_ = c.anchor();
    lastPosition_ = c.position();
    lastRevision_ = revision;
    if (codeChanging_ == 0 && recolouring_ == 0)
        Raise(QStringLiteral("SelChange"));
}

QString TextArea::Text() const
{
    if (auto* e = qobject_cast<QTextEdit*>(Widget()))
        return ToProgramLines(e->toPlainText());
    return pending_;
}

void TextArea::SetText(const QString& given)
{
    const QString text = Kept(singleLine_, given);
    auto* e = qobject_cast<QTextEdit*>(Widget());
    if (!e) {
        pending_ = ToProgramLines(text);
        return;
    }
    if (Text() == ToProgramLines(text))
        return;
    Quiet quiet(codeChanging_);
    const QColor color = TextColor();
    e->setPlainText(ToWidgetLines(text)); // raises TextChange
    e->setTextColor(color);
}

int TextArea::SelStart() const
{
    auto* e = qobject_cast<QTextEdit*>(Widget());
    return e ? e->textCursor().selectionStart() : 0;
}

void TextArea::SetSelStart(int start)
{
    if (auto* e = qobject_cast<QTextEdit*>(Widget())) {
        Quiet quiet(codeChanging_);
        QTextCursor c = e->textCursor();
        c.setPosition(std::clamp(start, 0, static_cast<int>(e->document()->characterCount()) - 1));
        e->setTextCursor(c);
    }
}

int TextArea::SelLength() const
{
    auto* e = qobject_cast<QTextEdit*>(Widget());
    if (!e)
        return 0;
    const QTextCursor c = e->textCursor();
    return c.selectionEnd() - c.selectionStart();
}

void TextArea::SetSelLength(int length)
{
    if (auto* e = qobject_cast<QTextEdit*>(Widget())) {
        Quiet quiet(codeChanging_);
        QTextCursor c = e->textCursor();
        const int start = c.selectionStart();
        const int last = static_cast<int>(e->document()->characterCount()) - 1;
        c.setPosition(start);
        c.setPosition(std::clamp(start + length, start, last), QTextCursor::KeepAnchor);
        e->setTextCursor(c);
    }
}

void TextArea::SetSelText(const QString& text)
{
    if (auto* e = qobject_cast<QTextEdit*>(Widget())) {
        Quiet quiet(codeChanging_);
        QTextCursor c = e->textCursor();
        c.insertText(ToWidgetLines(Kept(singleLine_, text)));
        e->setTextCursor(c);
    }
}

void TextArea::SetSelTextColor(const QColor& color)
{
    auto* e = qobject_cast<QTextEdit*>(Widget());
    if (!e)
        return;
    Quiet quiet(recolouring_);
    QTextCursor c = e->textCursor();
    QTextCharFormat format;
    format.setForeground(color);
    if (c.hasSelection())
        MergeIntoLastEdit(c, format);
    else
        e->mergeCurrentCharFormat(format);
}

void TextArea::SetRangeTextColor(int start, int length, const QColor& color)
{
    auto* e = qobject_cast<QTextEdit*>(Widget());
    if (!e || length <= 0)
        return;
    Quiet quiet(recolouring_);
    const int last = static_cast<int>(e->document()->characterCount()) - 1;
    QTextCursor c(e->document());
    c.setPosition(std::clamp(start, 0, last));
    c.setPosition(std::clamp(start + length, 0, last), QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setForeground(color);
    MergeIntoLastEdit(c, format);
}

QColor TextArea::TextColorAt(int offset) const
{
    auto* e = qobject_cast<QTextEdit*>(Widget());
    if (!e || offset < 0 || offset >= static_cast<int>(e->document()->characterCount()) - 1)
        return TextColor();
    auto colourOf = [this](const QTextCharFormat& format) {
        return format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color() : TextColor();
    };
    const QTextBlock block = e->document()->findBlock(offset);
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        if (offset >= fragment.position() && offset < fragment.position() + fragment.length())
            return colourOf(fragment.charFormat());
    }
    return colourOf(block.charFormat()); // the line break ending the block
}

int TextArea::CharPosAtXY(int x, int y) const
{
    auto* e = qobject_cast<QTextEdit*>(Widget());
    if (!e)
        return 0;
    const QPoint viewport = e->viewport()->mapFrom(e, QPoint(x, y));
    return e->cursorForPosition(viewport).position();
}

void TextArea::SetSingleLine(bool v)
{
    singleLine_ = v;
    if (auto* e = qobject_cast<QTextEdit*>(Widget())) {
        e->setVerticalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
        e->setLineWrapMode(v ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
    }
    SetText(Text());
}

void TextArea::ScrollToTop()
{
    if (auto* e = qobject_cast<QTextEdit*>(Widget())) {
        Quiet quiet(codeChanging_);
        e->moveCursor(QTextCursor::Start);
    }
}

void TextArea::ApplyReadOnly()
{
    if (auto* e = qobject_cast<QTextEdit*>(Widget()))
        e->setReadOnly(ReadOnly());
}

void TextArea::ApplyAlignment()
{
    auto* e = qobject_cast<QTextEdit*>(Widget());
    if (!e)
        return;
    Quiet quiet(recolouring_);
    QTextCursor c(e->document());
    c.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(HorizontalAlignment(Alignment()));
    c.mergeBlockFormat(format);
}

void TextArea::ApplyTextColor(const QColor& color)
{
    RectControl::ApplyTextColor(color);
    if (auto* e = qobject_cast<QTextEdit*>(Widget())) {
        Quiet quiet(recolouring_);
        QTextCursor c(e->document());
        c.select(QTextCursor::Document);
        QTextCharFormat format;
        format.setForeground(color);
        c.mergeCharFormat(format);
        e->setTextColor(color);
    }
}

// The colours the program gives words are steps of the widget's undo history
// too; one Undo goes back past them to the step that changed the text.
void TextArea::Undo()
{
    auto* e = qobject_cast<QTextEdit*>(Widget());
    if (!e)
        return;
    const QString before = e->toPlainText();
    {
        Quiet quiet(codeChanging_);
        do
            e->undo();
        while (e->toPlainText() == before && e->document()->isUndoAvailable());
    }
    if (e->toPlainText() != before)
        Raise(QStringLiteral("SelChange"));
}
void TextArea::Cut()
{
    if (auto* e = qobject_cast<QTextEdit*>(Widget()))
        e->cut();
}
void TextArea::Copy()
{
    if (auto* e = qobject_cast<QTextEdit*>(Widget()))
        e->copy();
}
void TextArea::Paste()
{
    if (auto* e = dynamic_cast<AreaEdit*>(Widget()); e && !e->isReadOnly())
        e->PasteText();
}

} // namespace fw
