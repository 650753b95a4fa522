// MagicSpellerTA: checking each word as the user finishes typing it, and the
// contextual menu with the suggestions for the word under the mouse.
#include "spelling/magic_speller_ta.h"

namespace {

int codeOf(const QString& key)
{
    return key.isEmpty() ? 0 : key.front().unicode();
}

// The arrow keys.
bool isMovingKey(int code)
{
    return code >= 28 && code <= 31;
}

// Keys that end a word: Backspace, the arrows, the blank and the marks that
// stand between words. Not the letters, the apostrophe, the question mark,
// Return or Tab.
bool isCheckingKey(int code)
{
    return code == 8 || (code >= 28 && code <= 38) || (code >= 40 && code <= 62) || (code >= 91 && code <= 93) ||
        (code >= 123 && code <= 125);
}

bool isSelectAll(const fw::EventArgs& args)
{
    return args.commandKey &&
        (args.key == QLatin1String("a") || args.key == QLatin1String("A") || args.key == QString(QChar(1)));
}

} // namespace

MagicSpellerTA::~MagicSpellerTA()
{
    MagicSpeller::MagicSpeller_fieldsToCheck.removeAll(this);
    if (MagicSpeller::theField == this)
        MagicSpeller::theField = nullptr;
}

bool MagicSpellerTA::HandlesItself(const QString& event) const
{
    static const QStringList own{QStringLiteral("Open"), QStringLiteral("KeyDown"), QStringLiteral("SelChange"),
                                 QStringLiteral("ConstructContextualMenu"), QStringLiteral("ContextualMenuAction")};
    return own.contains(event);
}

bool MagicSpellerTA::Handle(const QString& event, fw::EventArgs& args)
{
    if (event == QLatin1String("Open")) {
        Event_Open();
        RaiseToOwner(QStringLiteral("MagicSpellerTA_Open"), args);
        return false;
    }
    if (event == QLatin1String("KeyDown")) {
        Event_KeyDown(args);
        RaiseToOwner(QStringLiteral("MagicSpellerTA_KeyDown"), args); // the key goes in whatever it answers
        return false;
    }
    if (event == QLatin1String("SelChange")) {
        Event_SelChange();
        RaiseToOwner(QStringLiteral("MagicSpellerTA_SelChange"), args);
        return false;
    }
    if (event == QLatin1String("ConstructContextualMenu")) {
        Event_ConstructContextualMenu(args);
        return RaiseToOwner(QStringLiteral("MagicSpeller_ConstructContextualMenu"), args);
    }
    if (event == QLatin1String("ContextualMenuAction")) {
        // A spelling item is the area's own: the window never sees it, so a
        // suggestion spelled like one of the window's items does only its own work.
        for (const SpellingItem& item : menuItems_) {
            if (item.index == args.itemIndex && item.text == args.item) {
                MagicSpeller::theField = this;
                MagicSpeller::MagicSpeller_CMreplace(item.choice, item.text);
                return true;
            }
        }
        return RaiseToOwner(QStringLiteral("MagicSpeller_ContextualMenuAction"), args);
    }
    return RaiseToOwner(event, args);
}

void MagicSpellerTA::Event_Open()
{
    MagicSpeller::MagicSpeller_textColor = QColor(0, 0, 0);
    prevSelPos = SelStart();
}

void MagicSpellerTA::Event_KeyDown(const fw::EventArgs& args)
{
    if (isSelectAll(args)) {
        SelectAll();
        return;
    }
    theLastKey = args.key;
    prevSelPos = SelStart();
}

void MagicSpellerTA::Event_SelChange()
{
    using namespace MagicSpeller;
    if (Text().isEmpty()) {
        SetSelTextColor(TextColor());
        return;
    }
    // The engine's own edits, and the selections made below, check nothing.
    if (gDisableInlineChecking || !MagicSpellerDB || examining_)
        return;
    examining_ = true;
    if (SelLength() == 0)
        CheckAtCaret();
    theLastKey.clear();
    prevSelPos = SelStart();
    SetSelTextColor(TextColor()); // what is typed next, or the selection, in the normal colour
    examining_ = false;
}

// The word the caret lands in loses its mark while it is worked on; the word
// the key ended (or the caret left) is checked and marked.
void MagicSpellerTA::CheckAtCaret()
{
    using namespace MagicSpeller;
    const int caret = SelStart();
    const int key = codeOf(theLastKey);
    const bool noKey = theLastKey.isEmpty();
    theField = this;

    int workedOnStart = -1;
    if (isMovingKey(key) || noKey) {
        originPos = caret;
        getThisWord();
        SetSelTextColor(TextColor());
        if (!thisWord.isEmpty())
            workedOnStart = SelStart();
    }
    if (isCheckingKey(key) || noKey) {
        originPos = prevSelPos;
        getThisWord();
        if (thisWord.size() >= 2 && SelStart() != workedOnStart) {
            const bool wrong = key != 8 && wordSpelledWrong(thisWord, false);
            SetSelTextColor(wrong ? MagicSpeller_hiliteColor : TextColor());
        }
        SetSelStart(caret);
        SetSelLength(0);
    }
}

void MagicSpellerTA::Event_ConstructContextualMenu(fw::EventArgs& args)
{
    using namespace MagicSpeller;
    menuItems_.clear();
    if (!MagicSpellerDB)
        return;
    QStringList scratch;
    QStringList& menu = args.menu ? *args.menu : scratch;
    auto add = [&](const QString& text, MenuChoice choice) {
        menuItems_.push_back({static_cast<int>(menu.size()), text, choice});
        menu << text;
    };

    originPos = CharPosAtXY(args.x, args.y);
    theField = this;
    preCMselStart = SelStart();
    examining_ = true;
    getThisWord();
    examining_ = false;
    if (wordSpelledWrong(thisWord, false)) {
        getSuggestions(thisWord);
        for (const QString& suggestion : MagicSpeller_wordSuggestions)
            add(suggestion, MenuChoice::Replace);
        if (MagicSpeller_wordSuggestions.isEmpty())
            add(QStringLiteral("no suggestions"), MenuChoice::Nothing);
        menu << QStringLiteral("-");
        add(QStringLiteral("Learn"), MenuChoice::Learn);
    } else {
        add(QStringLiteral("no spelling error"), MenuChoice::Nothing);
    }
}
