#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// Carries the name and expected digest of one download; attached to its
// request, so that the answer can be matched to its file.
class filesaver : public QObject
{
public:
    filesaver(QObject* parent, const QString& name, const QString& hash);

    // true for a relative name that stays inside the folder it is saved in:
    // not absolute, no "." or ".." part, no empty last part
    static bool safe_name(const QString& name);

    // Writes content as folder/name. The folder is created with mode 0700 and
    // must belong to the user; a symbolic link as the folder, as a subfolder or
    // as the target is refused. The content is on the disk before it takes the
    // name, and the folder is synced after. False with a reason in error on any
    // failure, including a short write or a failed sync; up to the rename the
    // name stays as it was.
    bool save(const QString& folder, const QByteArray& content, QString* error) const;

    QString name;
    QString hash;
};
