// Label printing: the automated handler's label requests carried out in the
// label editor (LabelPrinter).

#include "frmMain.h"

#include "LabelPrinter.h"
#include "ProgramStarter.h"
#include "ProgrammerEngine.h"

namespace {

LabelPrinter::Host labelHost(frmMain& main)
{
    return {[&main] { return main.CorvaneProgrammer.AlternateFamily(); },
            [&main] { return main.labelEditorVersion3(); },
            [&main](const QString& text, bool stamp) { main.WriteLogInfo(text, stamp); }};
}

} // namespace

LabelPrinter& frmMain::labelPrinter()
{
    if (!m_labelPrinter)
        m_labelPrinter = std::make_shared<LabelPrinter>(m_store, labelHost(*this));
    return *m_labelPrinter;
}

void frmMain::setLabelServices(KeystrokeSink& sink, ProgramStarter& starter)
{
    m_labelPrinter = std::make_shared<LabelPrinter>(m_store, labelHost(*this), sink, starter);
}

void frmMain::InitLabelerPrint(const QString& strLabelFileName)
{
    labelPrinter().InitLabelerPrint(strLabelFileName);
}

void frmMain::SetLabelerText(const QString& strLabelText)
{
    labelPrinter().SetLabelerText(strLabelText);
}

QString frmMain::GetLabelText()
{
    return labelPrinter().GetLabelText();
}

void frmMain::MoveLabelText(int pDirection)
{
    labelPrinter().MoveLabelText(pDirection);
}

void frmMain::OpenLabelFile(const QString& fName)
{
    labelPrinter().OpenLabelFile(fName);
}

void frmMain::PrintLabel()
{
    labelPrinter().PrintLabel();
}

void frmMain::SaveLabelFile()
{
    labelPrinter().SaveLabelFile();
}

void frmMain::ExitPrintApp()
{
    labelPrinter().ExitPrintApp();
}
