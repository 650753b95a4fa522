#pragma once
#include "db/database.h"
#include "db/record_set.h"
#include "db/settings_columns.h"
#include "framework/window_declaration.h"
#include "printcentre/frm_build_controls.h"
#include "resizing/elastic_window.h"

#include <functional>

namespace settings_row {
class Write;
}

// The printing centre: prints the test window's loaded questions as lists,
// keys, sheets and flashcards, and the terminology library, with the title,
// type and colours its "Titles And Typefaces" area holds. One instance,
// fw::Win<frmBuild>(); other windows read its settings controls (txtTestTitle,
// txtFont, txtPrintFont, recTitleColor, recTextColor) when they print.
class frmBuild : public ElasticWindow {
public:
    static constexpr const char* kClassName = "frmBuild";

    db::Database ZelD; // the window's own connection to the question bank

    FW_CONTROL_MEMBERS(frmBuild, FRMBUILD_CONTROLS)

    // The four question lists, each one whole printout (printer dialog to
    // last page) of the test window's loaded questions.
    void PrintQuestions();
    void PrintAnswers();
    void PrintNotesNoAnswers();
    void PrintAnswersAndNotes();
    // A one-column answer sheet of the loaded questions, "N)  A B C D" a line.
    void AnswerSheet();

    // True while a printout runs (centre_printout.h): its buttons, Exit and
    // close box wait for it to end.
    bool Printing() const;

private:
    // The settings row, set only by the opening and print_settings.cpp, read
    // and written through settings_row by settings1::Column.
    db::RecordSet rs;
    // Selects the row afresh into rs, lets `set` fill the columns and stores
    // them; false, told, when it was not stored.
    bool StoreSettings(const std::function<void(settings_row::Write&)>& set);
    // The colour picker's choice into the swatch and its column.
    void ChooseColour(fw::Rectangle& swatch, settings1::Column column);

protected:
    void Layout() override;
    void Event_Open() override;
    bool Event_CancelClose() override;
    void Event_Paint(fw::Graphics& g) override;
    void Event_Resized() override;
    void Event_Resizing() override;
};
