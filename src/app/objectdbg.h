#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

class QObject;
class QMessageLogContext;

// Development aid: lists what the meta-object system knows about an object's
// own class (class information, properties with their values, enumerations,
// methods), one line each.
class objectdbg
{
public:
    static void dump_metaobj(QObject* obj, QStringList& lines);
    static void dump(QObject* obj);
    static void debugMsgHandler(QtMsgType type, const QMessageLogContext& context, const QString& msg);
    static void installDebugMsgHandler();
    static void uninstallDebugMsgHandler();
};
