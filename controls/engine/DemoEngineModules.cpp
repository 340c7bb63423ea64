// Members for handler relays, the marker and the job viewer's values. The DEMO
// port has no handler; these answer as a programmer without those modules does.
// The Ledgerline jobs themselves are in DemoEngineJobs.cpp, the concurrent sites
// in DemoEngineSites.cpp, serialization in DemoEngineSerialization.cpp and data
// capture in DemoEngineCapture.cpp.

#include "DemoEngine.h"

#include "EngineDialogs.h"
#include "ModalRunner.h"

void DemoEngine::AutoSaveJobSummary(const QString& /*report*/) { }

int DemoEngine::DataFileFormat()
{
    return 0;
}

QVariant DemoEngine::AutoFileType()
{
    return {};
}

int DemoEngine::ConfigureOption(int /*index*/)
{
    return 0;
}

QVariant DemoEngine::HandlerEngineShort()
{
    return {};
}

QVariant DemoEngine::HandlerSiteValueA(int /*site*/)
{
    return {};
}

QVariant DemoEngine::HandlerSiteValueB(int /*site*/)
{
    return {};
}

QVariant DemoEngine::HandlerSiteValueC(int /*site*/)
{
    return {};
}

QVariant DemoEngine::HandlerEngineValueA()
{
    return {};
}

QVariant DemoEngine::HandlerEngineValueB()
{
    return {};
}

void DemoEngine::HandlerEngineSetA(const QVariant& /*value*/) { }

void DemoEngine::HandlerEngineSetB(const QVariant& /*value*/) { }

QVariant DemoEngine::HandlerEngineCheck(const QVariant& /*value*/)
{
    return {};
}

QVariant DemoEngine::HandlerEngineQueryA(const QVariant& /*value*/)
{
    return {};
}

QVariant DemoEngine::HandlerEngineQueryB(const QVariant& /*value*/)
{
    return {};
}

void DemoEngine::HandlerPassVariant(const QVariant& /*value*/) { }

// The marker settings are kept as the texts the marker takes, with its defaults.
qint16 DemoEngine::MarkerPackage()
{
    return m_markerPackage;
}

void DemoEngine::MarkerPackage(qint16 package)
{
    m_markerPackage = package;
}

QString DemoEngine::markerValue(int id) const
{
    static const QMap<int, QString> defaults = {
        {87, QStringLiteral("0")},      {88, QStringLiteral("0")},      {122, QStringLiteral("N")},
        {123, QStringLiteral("4")},     {124, QStringLiteral("15")},    {125, QStringLiteral("0.0")},
        {126, QStringLiteral("0.001")}, {127, QStringLiteral("0.001")}, {128, QStringLiteral("0")},
        {129, QStringLiteral("0.0")},
    };
    return m_markerValues.value(id, defaults.value(id));
}

QString DemoEngine::markerLineValue(int id, int line) const
{
    if (line < 0 || line > 2)
        return {};
    return m_markerLineValues.value(id * 10 + line, QStringLiteral("0"));
}

void DemoEngine::setMarkerLineValue(int id, int line, const QString& value)
{
    if (line >= 0 && line <= 2)
        m_markerLineValues.insert(id * 10 + line, value);
}

QString DemoEngine::MarkerValue87()
{
    return markerValue(87);
}
void DemoEngine::MarkerValue87(const QString& value)
{
    m_markerValues.insert(87, value);
}
QString DemoEngine::MarkerValue88()
{
    return markerValue(88);
}
void DemoEngine::MarkerValue88(const QString& value)
{
    m_markerValues.insert(88, value);
}
QString DemoEngine::MarkerEditFlag()
{
    return markerValue(122);
}
void DemoEngine::MarkerEditFlag(const QString& flag)
{
    m_markerValues.insert(122, flag);
}
QString DemoEngine::MarkerValue123()
{
    return markerValue(123);
}
void DemoEngine::MarkerValue123(const QString& value)
{
    m_markerValues.insert(123, value);
}
QString DemoEngine::MarkerValue124()
{
    return markerValue(124);
}
void DemoEngine::MarkerValue124(const QString& value)
{
    m_markerValues.insert(124, value);
}
QString DemoEngine::MarkerValue125()
{
    return markerValue(125);
}
void DemoEngine::MarkerValue125(const QString& value)
{
    m_markerValues.insert(125, value);
}
QString DemoEngine::MarkerValue126()
{
    return markerValue(126);
}
void DemoEngine::MarkerValue126(const QString& value)
{
    m_markerValues.insert(126, value);
}
QString DemoEngine::MarkerValue127()
{
    return markerValue(127);
}
void DemoEngine::MarkerValue127(const QString& value)
{
    m_markerValues.insert(127, value);
}
QString DemoEngine::MarkerValue128()
{
    return markerValue(128);
}
void DemoEngine::MarkerValue128(const QString& value)
{
    m_markerValues.insert(128, value);
}
QString DemoEngine::MarkerValue129()
{
    return markerValue(129);
}
void DemoEngine::MarkerValue129(const QString& value)
{
    m_markerValues.insert(129, value);
}

QString DemoEngine::MarkerLineText(int line)
{
    return line >= 0 && line <= 2 ? m_markerLines[line] : QString();
}

void DemoEngine::MarkerLineText(int line, const QString& text)
{
    if (line >= 0 && line <= 2)
        m_markerLines[line] = text;
}

QString DemoEngine::MarkerLineValue289(int line)
{
    return markerLineValue(289, line);
}
void DemoEngine::MarkerLineValue289(int line, const QString& value)
{
    setMarkerLineValue(289, line, value);
}
QString DemoEngine::MarkerLineValue290(int line)
{
    return markerLineValue(290, line);
}
void DemoEngine::MarkerLineValue290(int line, const QString& value)
{
    setMarkerLineValue(290, line, value);
}
QString DemoEngine::MarkerLineValue291(int line)
{
    return markerLineValue(291, line);
}
void DemoEngine::MarkerLineValue291(int line, const QString& value)
{
    setMarkerLineValue(291, line, value);
}
QString DemoEngine::MarkerLineValue292(int line)
{
    return markerLineValue(292, line);
}
void DemoEngine::MarkerLineValue292(int line, const QString& value)
{
    setMarkerLineValue(292, line, value);
}

QString DemoEngine::MarkerLineCompare(int line)
{
    // What the marker will print on this line; the handler compares it with its own.
    return MarkerLineText(line);
}
