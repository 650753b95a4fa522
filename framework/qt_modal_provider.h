#pragma once
#include "framework/dialogs.h"

namespace fw {

// The program's line breaks are CR; a message box breaks lines at "\n".
QString MessageBoxText(const QString& text);

// The real modal dialogs on Qt Widgets, each over the active window.
class QtModalProvider : public ModalProvider {
public:
    // Yes/No (or Yes/No/Cancel) with the question icon, Retry/Cancel, or OK only.
    int MessageBox(const QString& text, int buttons, const QString& title) override;
    QString OpenFile(const OpenFileRequest& request) override;
    QColor PickColor(const QColor& initial, const QString& prompt) override;
    // Modal windows and the printer dialog run themselves; this step accepts.
    bool RunModal(const QString& what) override;
};

} // namespace fw
