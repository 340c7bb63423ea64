#pragma once
// "Serialization": the kind of serialization and, for simple and complex
// serialization, the data and log files, the actions, and the frame of the
// chosen kind. OK of the "None" layout switches serialization off; OK of the
// other layout checks the entries and gives them to the engine in one call.

#include <QDialog>
#include <QString>

class ProgrammerEngine;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The file a serialization program text names: the part within the leading
// double quotes when it starts with one, else the part before the first blank.
QString SerializationProgramFile(const QString& program);

class SerializationFrm : public QDialog {
    Q_OBJECT
public:
    SerializationFrm(ProgrammerEngine& engine, bool isConcurrent, QWidget* parent = nullptr);

    // Selects a kind (0 simple, 1 complex, 2 none) and lays the window out for it.
    void SelectKind(int serialTypeDefault);

    void optNone_Click();
    void optSimple_Click();
    void optComplex_Click();
    void BrowseData_Click();
    void BrowseLog_Click();
    void BrowseProgram_Click();
    void optHex_Click();
    void optDecimal_Click();
    void OK_Click();
    void OK2_Click();
    void Cancel_Click();

    // The dialog's values.
    QString Serial_File;
    QString Serial_Log_File;
    bool IsConcurrent = false;
    short SerialType = 0;
    QString SerialProgram;

    QGroupBox* fraSerialType = nullptr;
    QRadioButton* optNone = nullptr;
    QRadioButton* optSimple = nullptr;
    QRadioButton* optComplex = nullptr;
    QLabel* lblDataFile = nullptr;
    QLineEdit* Serial_DataFile = nullptr;
    QPushButton* BrowseData = nullptr;
    QLabel* lblLogFile = nullptr;
    QLineEdit* SerialLogFile = nullptr;
    QPushButton* BrowseLog = nullptr;
    QGroupBox* fraActions = nullptr;
    QCheckBox* VerifySerNum = nullptr;
    QCheckBox* Attempt_Retry = nullptr;
    QGroupBox* fraSimple = nullptr;
    QLineEdit* Buffer_Address = nullptr;
    QComboBox* SerialNumSizeCombo = nullptr;
    QComboBox* Bytes2SkipCombo = nullptr;
    QComboBox* ByteOrderCombo = nullptr;
    QGroupBox* fraRadix = nullptr;
    QRadioButton* optHex = nullptr;
    QRadioButton* optDecimal = nullptr;
    QGroupBox* fraComplex = nullptr;
    QLineEdit* SerializeProgram = nullptr;
    QPushButton* BrowseProgram = nullptr;
    QLineEdit* First_Ser_Num = nullptr;
    QLineEdit* Last_Ser_Num = nullptr;
    QComboBox* CompatModeCombo = nullptr;
    QPushButton* OK = nullptr;
    QPushButton* Cancel = nullptr;
    QPushButton* OK2 = nullptr;
    QPushButton* Cancel2 = nullptr;

private:
    void CreateControls();
    void Form_Load();
    void ShowLayout(bool detailed, bool complex);
    bool hexRadix() const;
    // A refused entry: the message, then the field gets the focus.
    void refuse(const QString& text, QLineEdit* field, const QString& title = QStringLiteral("Error"));

    ProgrammerEngine& m_engine;
    bool m_loading = false;
};
