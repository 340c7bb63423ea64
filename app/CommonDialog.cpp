#include "CommonDialog.h"

#include "ModalRunner.h"
#include "Prompter.h"

#include <QColor>
#include <QColorDialog>
#include <QDir>
#include <QStringList>

QString CommonDialog::QtFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString pattern = p.trimmed();
            // "*.*" means every file, also those without a dot.
            if (pattern == QLatin1String("*.*")) {
                patterns << QStringLiteral("*");
                continue;
            }
            patterns << pattern;
            if (pattern.toUpper() != pattern)
                patterns << pattern.toUpper();
        }
        // The description often repeats the patterns in parentheses already.
        const int paren = description.lastIndexOf(QLatin1Char('('));
        if (paren > 0 && description.endsWith(QLatin1Char(')')))
            description = description.left(paren).trimmed();
        entries << description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return entries.join(QStringLiteral(";;"));
}

std::optional<QString> CommonDialog::ShowOpen()
{
    const QString start = FileName.isEmpty() ? InitDir : QDir(InitDir).filePath(FileName);
    const QString chosen = Prompter::instance().openFileName(DialogTitle, start, QtFilter(Filter));
    if (chosen.isEmpty())
        return std::nullopt;
    FileName = chosen;
    return chosen;
}

std::optional<QString> CommonDialog::ShowSave()
{
    const QString start = FileName.isEmpty() ? InitDir : QDir(InitDir).filePath(FileName);
    const QString chosen = Prompter::instance().saveFileName(DialogTitle, start, QtFilter(Filter));
    if (chosen.isEmpty())
        return std::nullopt;
    FileName = chosen;
    return chosen;
}

std::optional<int> CommonDialog::ShowColor(QWidget* parent)
{
    const QColor initial(Color & 0xFF, (Color >> 8) & 0xFF, (Color >> 16) & 0xFF);
    QColorDialog dialog(initial, parent);
    dialog.setObjectName(QStringLiteral("dlgColor"));
    if (!DialogTitle.isEmpty())
        dialog.setWindowTitle(DialogTitle);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (runModal(dialog) != QDialog::Accepted)
        return std::nullopt;
    const QColor c = dialog.currentColor();
    Color = c.red() | (c.green() << 8) | (c.blue() << 16);
    return Color;
}
