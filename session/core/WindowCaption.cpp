#include "WindowCaption.h"

#include "ProgrammerClass.h"
#include "ProgrammerEngine.h"

#include <QStringList>

QString CaptionModel(const QString& model)
{
    const int slash = model.indexOf(QLatin1Char('/'));
    return slash >= 0 ? model.left(slash) : model;
}

CaptionTexts CaptionTextsOf(const QString& captionModel)
{
    static const QStringList plainModels = {QStringLiteral("RX-210"), QStringLiteral("RX-220"),
                                            QStringLiteral("RX-230"), QStringLiteral("RX-240"),
                                            QStringLiteral("RX-250")};
    if (plainModels.contains(captionModel))
        return CaptionTexts::None;
    if (captionModel == QLatin1String("RX-260"))
        return CaptionTexts::Description;
    return CaptionTexts::DescriptionAndNumber;
}

QString FormCaption(const CaptionInfo& info)
{
    QString caption;
    if (info.port != 0) {
        const QString model = CaptionModel(info.model);
        const QString lpt = QStringLiteral("LPT") + QString::number(info.port);
        switch (CaptionTextsOf(model)) {
        case CaptionTexts::None: caption = model + QStringLiteral("  ") + lpt; break;
        case CaptionTexts::Description:
            caption = model + QStringLiteral("  ") + info.description + QStringLiteral("  ") + info.infoText +
                QStringLiteral("  ") + lpt;
            break;
        case CaptionTexts::DescriptionAndNumber:
            caption = model + QLatin1Char('/') + QString::number(info.suffixNumber) + QLatin1Char('/') +
                info.description + QStringLiteral("  ") + info.infoText + QStringLiteral("  ") + lpt;
            break;
        }
    } else {
        caption = info.model + QStringLiteral("  ") + QStringLiteral("Demo Mode");
    }

    switch (info.handlerType) {
    case 1: caption += QStringLiteral("  HX-70 Handler"); break;
    case 2: caption += QStringLiteral("  HX-80 Handler"); break;
    case 3: caption += QStringLiteral("  HX-90 Handler"); break;
    default: break;
    }
    if (!info.jobName.isEmpty())
        caption += QStringLiteral("   [Job - ") + info.jobName + QLatin1Char(']');
    if (info.operatorMode)
        caption += QStringLiteral("  <Operator Mode>");
    return caption + info.suffix;
}

CaptionInfo WindowCaption::Read(ProgrammerEngine& engine, const ProgrammerClass& data,
                                const std::function<void()>& realPort)
{
    CaptionInfo info;
    info.model = engine.ProgrammerModel();
    info.port = engine.ParallelPort();
    if (info.port != 0) {
        if (realPort)
            realPort();
        const CaptionTexts texts = CaptionTextsOf(CaptionModel(info.model));
        if (texts != CaptionTexts::None) {
            info.description = engine.ProgrammerDescription();
            info.infoText = engine.ProgrammerInfoText();
            if (texts == CaptionTexts::DescriptionAndNumber)
                info.suffixNumber = engine.ModelSuffixNumber();
        }
    }
    info.handlerType = data.udtHandlerType;
    info.jobName = data.strJobName;
    info.operatorMode = data.bOperatorMode;
    return info;
}

QString WindowCaption::AddSuffix(const QString& title, const QString& text, bool append)
{
    m_suffix = append ? m_suffix + text : text;
    return title + m_suffix;
}
