// The click sound, built as a module of its own: the audio library and the
// sound stack under it (a dozen more shared libraries) are then loaded at the
// first click instead of at every start of the program. ceinfo loads it.
#include <QObject>
#include <QSoundEffect>
#include <QUrl>

extern "C" Q_DECL_EXPORT void tellamo_play_click(QObject* owner)
{
    // one effect per owner, loaded once; without a sound device play() does
    // nothing and returns at once
    auto* effect = owner->findChild<QSoundEffect*>(QStringLiteral("tellamo_click"), Qt::FindDirectChildrenOnly);
    if (!effect) {
        effect = new QSoundEffect(owner);
        effect->setObjectName(QStringLiteral("tellamo_click"));
        effect->setSource(QUrl(QStringLiteral("qrc:/sound/click.wav")));
    }
    effect->play();
}
