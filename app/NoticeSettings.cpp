#include "NoticeSettings.h"

#include "ProgrammerClass.h"

void KeepTextNotice(ProgrammerClass& data, TextNotice notice, const QString& value)
{
    switch (notice) {
    case TextNotice::FilePath: data.strFilePath = value; break;
    case TextNotice::FileName:
    case TextNotice::LoadedFileName: data.strFileName = value; break;
    case TextNotice::FileLocation: {
        data.strFilePath = value;
        // Only a Windows-style "X:" start names a drive.
        const bool drive = value.size() >= 2 && value.at(0).isLetter() && value.at(1) == QLatin1Char(':');
        data.strFileDrive = drive ? value.left(2) : QString();
        break;
    }
    }
}

void KeepNumberNotice(ProgrammerClass& data, NumberNotice notice, int value)
{
    switch (notice) {
    case NumberNotice::DefaultBufferValue: data.lngDefBufVal = value; break;
    case NumberNotice::BufferLoadAddress: data.lngBufLoadAddr = value; break;
    case NumberNotice::LowLoadAddress: data.lngLowAddrLoad = quint32(value); break;
    case NumberNotice::HighLoadAddress: data.lngHighAddrLoad = quint32(value); break;
    case NumberNotice::BufferOffset: data.lngBufferOffset = value; break;
    case NumberNotice::ClearBeforeRead: data.bClearBeforeRead = value != 0; break;
    case NumberNotice::ByteOrder: data.udtByteOrder = value == 0 ? 1 : 0; break;
    case NumberNotice::SetWidth: data.lngSetWidth = value; break;
    case NumberNotice::SetBanks: data.lngSetBanks = value; break;
    case NumberNotice::SetMode: data.udtSetMode = value; break;
    case NumberNotice::VectorDisplay: data.udtVectorDisplay = value; break;
    case NumberNotice::VectorSeed: data.lngVectorSeed = value; break;
    case NumberNotice::Radix: data.udtRadix = value == -1 ? 1 : 0; break;
    case NumberNotice::VectorXValue: data.udtVectorXValue = value; break;
    case NumberNotice::Bank: data.lngBankSingle = value; break;
    case NumberNotice::Position: data.lngPosSingle = value; break;
    }
}

QString AnswerTextQuery(const ProgrammerClass* data, TextQuery query)
{
    switch (query) {
    case TextQuery::FileName: {
        const QString name = data ? data->strFileName : QString();
        return name.isEmpty() ? QStringLiteral("<Unknown>") : name;
    }
    case TextQuery::FilePath: return data ? data->strFilePath : QString();
    case TextQuery::JobName: return data ? data->strJobName : QString();
    }
    return QString();
}

int AnswerNumberQuery(const ProgrammerClass* data, NumberQuery query)
{
    if (!data)
        return 0;
    switch (query) {
    case NumberQuery::SetMode: return data->udtSetMode;
    case NumberQuery::LowLoadAddress: return int(data->lngLowAddrLoad);
    case NumberQuery::HighLoadAddress: return int(data->lngHighAddrLoad);
    case NumberQuery::BufferLoadAddress: return data->lngBufLoadAddr;
    }
    return 0;
}

QString* JobNoteOfKind(ProgrammerClass& data, int kind)
{
    switch (kind) {
    case 1: return &data.strJobNote;
    case 2: return &data.strLgrAutoNote;
    case 3: return &data.strLgrInlineNote;
    default: return nullptr;
    }
}
