#pragma once
// The main window's common dialog dlgCommonDialog: file open and save choices
// and the colour choice. The caller sets the properties, calls a Show...
// procedure and reads FileName or Color afterwards; Cancelled tells a cancel.

#include <QString>

class QWidget;

class CommonDialog {
public:
    QString DialogTitle;
    QString InitDir;
    // "Text Files (*.txt)|*.txt|All Files (*.*)|*.*" as the callers write it.
    QString Filter;
    QString FileName;
    // 0x00BBGGRR, as stored in the settings.
    int Color = 0;
    bool Cancelled = false;

    bool ShowOpen();
    bool ShowSave();
    bool ShowColor(QWidget* parent = nullptr);

    // "A|*.x|B|*.y" as Qt's "A (*.x *.X);;B (*.y *.Y)": patterns on this file
    // system are case-sensitive, so each also matches its upper-case form.
    static QString QtFilter(const QString& filter);
};
