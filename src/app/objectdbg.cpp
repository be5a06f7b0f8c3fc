/*
 * Builds a text dump of an object's meta-object, appending one tagged line per entry to the
 * caller's list. Each loop starts at the offset for its kind, so only members declared by the most
 * derived class appear, not those inherited from QObject or other bases. The other debugging hooks
 * do nothing.
 */
#include "objectdbg.h"

#include <QMetaClassInfo>
#include <QMetaEnum>
#include <QMetaMethod>
#include <QMetaObject>
#include <QMetaProperty>
#include <QObject>
#include <QVariant>

void objectdbg::dump_metaobj(QObject* obj, QStringList& lines)
{
    // A null object adds no lines.
    const QMetaObject* mo = obj ? obj->metaObject() : nullptr;
    if (!mo)
        return;
    QString name = QString::fromLatin1(mo->className()).trimmed();
    // An empty class name prints as "~".
    if (name.isEmpty())
        name = QStringLiteral("~");
    // The address prints in lower-case hex; e.g. an object at 255 shows "0xff".
    lines << QStringLiteral("<[      META] @Addr: ") + QStringLiteral("0x")
                 + QString::number(quintptr(obj), 16) + QStringLiteral(" Class: '") + name + QStringLiteral("' >");
    for (int i = mo->classInfoOffset(); i < mo->classInfoCount(); ++i) {
        const QMetaClassInfo ci = mo->classInfo(i);
        lines << QStringLiteral("<[.ClassInfo] ") + QStringLiteral("Name: '") + QString::fromLatin1(ci.name())
                     + QStringLiteral("' Value: '") + QString::fromLatin1(ci.value()) + QStringLiteral("' >");
    }
    for (int i = mo->propertyOffset(); i < mo->propertyCount(); ++i) {
        const QMetaProperty p = mo->property(i);
        lines << QStringLiteral("<[ .Property] ") + QStringLiteral("Name: '") + QString::fromLatin1(p.name())
                     + QStringLiteral("' Type: '") + QString::fromLatin1(p.typeName())
                     + QStringLiteral("' Value: '") + p.read(obj).toString() + QStringLiteral("' >");
    }
    for (int i = mo->enumeratorOffset(); i < mo->enumeratorCount(); ++i) {
        lines << QStringLiteral("<[     .Enum] ") + QStringLiteral("Name: '")
                     + QString::fromLatin1(mo->enumerator(i).name()) + QStringLiteral("' >");
    }
    for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
        QByteArray sig = mo->method(i).methodSignature();
        // Anything from a NUL onwards is cut from the signature.
        const int nul = sig.indexOf('\0');
        if (nul >= 0)
            sig.truncate(nul);
        lines << QStringLiteral("<[   .Method] ") + QStringLiteral("'") + QString::fromLatin1(sig).trimmed()
                     + QStringLiteral("' >");
    }
}

// These bodies are empty, so dump() produces no output.
void objectdbg::dump(QObject*) {}
void objectdbg::debugMsgHandler(QtMsgType, const QMessageLogContext&, const QString&) {}
void objectdbg::installDebugMsgHandler() {}
void objectdbg::uninstallDebugMsgHandler() {}
