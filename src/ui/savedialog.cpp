#include "savedialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>

namespace savedialog {

QString with_suffix(const QString& path, const QString& filter)
{
    // a folder is left as it is: the writer then says it cannot write there
    const QFileInfo info(path);
    if (path.isEmpty() || info.isDir())
        return path;
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([^\\s;()*]+)"));
    QStringList types;
    for (QRegularExpressionMatchIterator it = pattern.globalMatch(filter); it.hasNext();)
        types << it.next().captured(1);
    if (types.isEmpty())
        return path;
    // any other text after a dot is part of the name ("backup 16.12.2026", "pool v1.2")
    const QString name = info.fileName();
    for (const QString& type : qAsConst(types)) {
        if (name.endsWith(QLatin1Char('.') + type, Qt::CaseInsensitive))
            return path;
    }
    // "name." already ends in the dot
    return path + (path.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral(".")) + types.first();
}

QString ask(QWidget* parent, const QString& caption, const QString& folder, const QString& filter)
{
    QString start = folder;
    for (;;) {
        const QString chosen = QFileDialog::getSaveFileName(parent, caption, start, filter);
        const QString path = with_suffix(chosen, filter);
        // the dialog asked about the name it returned; not about the one made here
        if (path == chosen || !QFileInfo::exists(path))
            return path;
        //% "%1 already exists.\nDo you want to replace it?"
        const QString question = qtTrId("ui_save_replace_question").arg(QFileInfo(path).fileName());
        if (QMessageBox::warning(parent, caption, question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes)
            return path;
        start = path;
    }
}

} // namespace savedialog
