// Build-time renderer of the embedded images and sounds.
//
//   tellamo_render images --table T --codepoints C --icon-font F --text-font F --flags DIR --out OUT
//       renders every line of the icon table (glyphs and flag strips), the start
//       picture, the menu banner, the report artwork, the Arabic-language flag
//       (OUT/flags/ar.png), the busy animation (GIF) and the click sound (WAV).
//   tellamo_render check-trid DIR
//       fails when a qtTrId call with a literal id under DIR has no "//%" text.
//
// Runs on the offscreen platform, so it needs no display. Any failure prints one
// line naming the cause and exits non-zero, which stops the build.

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QTextStream>
#include <QVector>

#include <cmath>
#include <cstdio>
#include <map>
#include <stdexcept>

namespace {

// Thrown by fail() and caught in main, which prints its text and exits with 2; renderImages also
// catches it around a glyph lookup to add the table position.
struct failure : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

[[noreturn]] void fail(const QString& text)
{
    throw failure(text.toStdString());
}

// Returns the value after the first occurrence of name; a name that is absent or last on the line
// fails, for example a trailing --out.
QString argument(const QStringList& args, const QString& name)
{
    const int i = args.indexOf(name);
    if (i < 0 || i + 1 >= args.size())
        fail(QStringLiteral("missing argument %1").arg(name));
    return args.at(i + 1);
}

void writeFile(const QString& path, const QByteArray& data)
{
    // QSaveFile replaces the target only when commit succeeds, so a failed or short write leaves
    // any earlier file in place.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size() || !f.commit())
        fail(QStringLiteral("cannot write %1").arg(path));
}

void saveImage(const QImage& image, const QString& path)
{
    // The format follows the extension: .jpg is saved as JPEG at quality 92, anything else as PNG
    // with default settings.
    const bool jpeg = path.endsWith(QLatin1String(".jpg"));
    QImage out = image;
    if (jpeg) {
        // JPEG has no alpha: flatten onto white.
        out = QImage(image.size(), QImage::Format_RGB32);
        out.fill(Qt::white);
        QPainter p(&out);
        p.drawImage(0, 0, image);
    }
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || !out.save(&f, jpeg ? "JPEG" : "PNG", jpeg ? 92 : -1) || !f.commit())
        fail(QStringLiteral("cannot write image %1").arg(path));
}

// ---------------------------------------------------------------- fonts

struct fonts
{
    QString iconFamily;
    QString textFamily;
    QRawFont iconRaw;
    QHash<QString, uint> codepoints;

    // Two failures are told apart: a name missing from the codepoint list, and a listed codepoint
    // the loaded font has no glyph for; the second prints the codepoint as hex padded to four
    // digits.
    uint glyph(const QString& name) const
    {
        const auto it = codepoints.constFind(name);
        if (it == codepoints.constEnd())
            fail(QStringLiteral("unknown glyph \"%1\": not in the icon font's codepoint list").arg(name));
        if (!iconRaw.supportsCharacter(it.value()))
            fail(QStringLiteral("glyph \"%1\" (U+%2) is listed but missing from the icon font")
                     .arg(name)
                     .arg(it.value(), 4, 16, QLatin1Char('0')));
        return it.value();
    }

    QFont icon(int pixels) const
    {
        QFont f(iconFamily);
        f.setPixelSize(pixels);
        // Without merging, a missing glyph is not drawn from another font in its place.
        f.setStyleStrategy(QFont::NoFontMerging);
        return f;
    }

    QFont text(int pixels, int weight = QFont::Normal) const
    {
        QFont f(textFamily);
        f.setPixelSize(pixels);
        f.setWeight(weight);
        return f;
    }
};

QString addFont(const QString& path)
{
    const int id = QFontDatabase::addApplicationFont(path);
    const QStringList families = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        fail(QStringLiteral("cannot load font %1").arg(path));
    return families.first();
}

// Reads the codepoint list shipped with the icon font. Both of its forms are
// accepted: "name hex" lines and the SCSS map ("name": hex,).
QHash<QString, uint> readCodepoints(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        fail(QStringLiteral("cannot read the icon codepoint list %1").arg(path));
    // Accepts lines such as `home e88a` and `"home": e88a,` with names of lowercase letters,
    // digits and underscores and 4 to 6 hex digits; other lines are skipped, and a repeated name
    // keeps its last value.
    static const QRegularExpression line(QStringLiteral("^\\s*\"?([a-z0-9_]+)\"?\\s*:?\\s+([0-9a-fA-F]{4,6})\\s*,?\\s*$"));
    QHash<QString, uint> map;
    while (!f.atEnd()) {
        const auto m = line.match(QString::fromUtf8(f.readLine()));
        if (m.hasMatch())
            map.insert(m.captured(1), m.captured(2).toUInt(nullptr, 16));
    }
    if (map.isEmpty())
        fail(QStringLiteral("no codepoints found in %1").arg(path));
    return map;
}

QString glyphText(uint cp)
{
    // fromUcs4 takes a 32-bit unit, so a codepoint above U+FFFF becomes a surrogate pair in the
    // QString.
    const char32_t c = cp;
    return QString::fromUcs4(&c, 1);
}

void drawGlyph(QPainter& p, const fonts& fn, uint cp, const QRectF& box, const QColor& colour)
{
    // The icon's pixel size is the box's shorter side, rounded, so a 64 x 64 box draws at 64 px.
    p.setFont(fn.icon(int(std::lround(std::min(box.width(), box.height())))));
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, glyphText(cp));
}

QImage canvas(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

void beginPainter(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// ---------------------------------------------------------------- artwork

const QColor brandBlue(0x1e, 0x88, 0xc8);
const QColor brandDark(0x49, 0x63, 0x9b);
// The word mark of the menu header, which sits on the dark title bar; the
// report logo keeps the dark blue for white paper.
const QColor brandLight(0xf2, 0xf4, 0xfd);

// The application emblem: a white drop on a round blue badge.
void drawEmblem(QPainter& p, const fonts& fn, const QRectF& box)
{
    // The badge is the largest circle centred in the box. The glyph box is inset 18% at the sides,
    // 16% at the top and 20% at the bottom, so a 320 box gives a 204.8 x 204.8 glyph box and a 205
    // px glyph.
    const qreal d = std::min(box.width(), box.height());
    const QRectF circle(box.center().x() - d / 2, box.center().y() - d / 2, d, d);
    QLinearGradient g(circle.topLeft(), circle.bottomRight());
    g.setColorAt(0, brandBlue.lighter(115));
    g.setColorAt(1, brandDark);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(circle);
    drawGlyph(p, fn, fn.glyph(QStringLiteral("water_drop")), circle.adjusted(d * 0.18, d * 0.16, -d * 0.18, -d * 0.2), Qt::white);
}

QImage startScreen(const fonts& fn)
{
    QImage img = canvas(400, 400);
    QPainter p(&img);
    beginPainter(p);
    drawEmblem(p, fn, QRectF(40, 40, 320, 320));
    return img;
}

// Emblem on the left, a word mark to its right, sized to the given canvas.
QImage wordmark(const fonts& fn, int w, int h, const QString& word, bool emblem, const QColor& colour)
{
    QImage img = canvas(w, h);
    QPainter p(&img);
    beginPainter(p);
    // Everything scales with the height. For 600 x 160 the emblem is 134.4 px at x = 12.8, and the
    // text starts at 179.2 and is set at 99 px, the int of 99.2.
    qreal x = h * 0.08;
    if (emblem) {
        drawEmblem(p, fn, QRectF(x, h * 0.08, h * 0.84, h * 0.84));
        x += h * 0.84 + h * 0.2;
    }
    QFont f = fn.text(int(h * 0.62), QFont::DemiBold);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(QRectF(x, 0, w - x, h), Qt::AlignLeft | Qt::AlignVCenter, word);
    return img;
}

QImage vexaLogo(const fonts& fn)
{
    const int w = 281, h = 61;
    QImage img = canvas(w, h);
    QPainter p(&img);
    beginPainter(p);
    // A slanted bar in front of the name.
    QPainterPath bar;
    bar.moveTo(6, h - 8);
    bar.lineTo(22, 8);
    bar.lineTo(34, 8);
    bar.lineTo(18, h - 8);
    bar.closeSubpath();
    p.fillPath(bar, brandBlue);
    p.setFont(fn.text(40, QFont::Bold));
    p.setPen(QColor(0x22, 0x2b, 0x45));
    p.drawText(QRectF(42, 0, w - 42, h), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Vexamet"));
    return img;
}

QImage stamp(const fonts& fn)
{
    const int w = 644, h = 283;
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    // The background is white, not transparent, because the stamp is saved as JPEG.
    img.fill(Qt::white);
    QPainter p(&img);
    beginPainter(p);
    const QColor ink(0x1f, 0x3f, 0x8f);
    p.setPen(QPen(ink, 10));
    p.setBrush(Qt::NoBrush);
    // The outer frame uses a 10 px pen and the inner one 3 px, each inset so the pen stays on the
    // canvas; the name, a rule and the subtitle sit inside the inner frame.
    p.drawRoundedRect(QRectF(12, 12, w - 24, h - 24), 42, 42);
    p.setPen(QPen(ink, 3));
    p.drawRoundedRect(QRectF(30, 30, w - 60, h - 60), 28, 28);
    p.setPen(ink);
    p.setFont(fn.text(96, QFont::Bold));
    p.drawText(QRectF(30, 40, w - 60, 130), Qt::AlignCenter, QStringLiteral("Wendrak"));
    p.drawLine(QPointF(110, 172), QPointF(w - 110, 172));
    p.setFont(fn.text(40));
    p.drawText(QRectF(30, 178, w - 60, 70), Qt::AlignCenter, QStringLiteral("Calibration service"));
    return img;
}

// Arabic is spoken in many countries: its language flag is a neutral one, a
// white crescent on green, drawn in the size of the flag set (16 x 11).
QImage arabicFlag()
{
    const int w = 16, h = 11, scale = 8;
    // Drawn at 128 x 88 and smoothed down to 16 x 11, so the crescent's edges are averaged over 8
    // x 8 blocks.
    QImage big(w * scale, h * scale, QImage::Format_ARGB32_Premultiplied);
    big.fill(QColor(0x00, 0x7a, 0x3d));
    QPainter p(&big);
    beginPainter(p);
    const QPointF c(big.width() / 2.0, big.height() / 2.0);
    // r is 29.92 px on the 88 px tall canvas; the bite, of radius 0.82 r, is shifted right and up,
    // and subtracting it from the disc leaves the crescent.
    const qreal r = big.height() * 0.34;
    QPainterPath disc;
    disc.addEllipse(c, r, r);
    QPainterPath bite;
    bite.addEllipse(c + QPointF(r * 0.42, -r * 0.12), r * 0.82, r * 0.82);
    p.fillPath(disc.subtracted(bite), Qt::white);
    p.end();
    return big.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Flags of the set side by side at their own size (scaling blurs or coarsens
// such small bitmaps), two transparent pixels apart.
QImage flagStrip(const QString& flagsDir, const QStringList& codes)
{
    QVector<QImage> flags;
    for (const QString& code : codes) {
        const QString path = flagsDir + QLatin1Char('/') + code + QStringLiteral(".png");
        QImage flag(path);
        if (flag.isNull())
            fail(QStringLiteral("cannot read the flag %1").arg(path));
        flags.append(flag);
    }
    const int gap = 2;
    // The width is the sum of the flags plus a gap between neighbours, and the height is the
    // tallest flag, so three 16 px flags give 16 + 18 + 18 = 52.
    int w = 0, h = 0;
    for (const QImage& f : qAsConst(flags)) {
        w += f.width() + (w ? gap : 0);
        h = std::max(h, f.height());
    }
    QImage img = canvas(w, h);
    QPainter p(&img);
    int x = 0;
    for (const QImage& f : qAsConst(flags)) {
        p.drawImage(x, (h - f.height()) / 2, f);
        x += f.width() + gap;
    }
    return img;
}

// ---------------------------------------------------------------- GIF89a

// Variable-length LZW code writer of the GIF image data.
class lzwBits
{
public:
    // Codes are packed least significant bit first: each is or-ed above the bits still held, and
    // every full byte is emitted. put(256, 9) on an empty writer emits 0x00 and keeps one bit.
    void put(int code, int size)
    {
        acc |= quint32(code) << nbits;
        nbits += size;
        while (nbits >= 8) {
            bytes.append(char(acc & 0xff));
            acc >>= 8;
            nbits -= 8;
        }
    }
    QByteArray finish()
    {
        // The last partial byte goes out with zero high bits.
        if (nbits > 0)
            bytes.append(char(acc & 0xff));
        acc = 0;
        nbits = 0;
        return bytes;
    }

private:
    QByteArray bytes;
    quint32 acc = 0;
    int nbits = 0;
};

QByteArray lzwEncode(const QByteArray& indices, int minCodeSize)
{
    // With minCodeSize 8, the clear code is 256, the end code 257 and the first free code 258, all
    // written at 9 bits.
    const int clearCode = 1 << minCodeSize;
    const int endCode = clearCode + 1;
    int codeSize = minCodeSize + 1;
    int maxCode = endCode;
    // Maps a pair of (code of the current string, next byte) to the code of the longer string, so
    // strings grow one byte at a time.
    std::map<std::pair<int, int>, int> dict;
    lzwBits out;
    out.put(clearCode, codeSize);
    int cur = -1;
    for (const char ch : indices) {
        const int k = quint8(ch);
        if (cur < 0) {
            cur = k;
            continue;
        }
        const auto it = dict.find({cur, k});
        if (it != dict.end()) {
            cur = it->second;
            continue;
        }
        // When there is no longer match, the current string's code goes out and the extended
        // string gets the next code; the width grows once a code no longer fits, so code 512 moves
        // to 10 bits.
        out.put(cur, codeSize);
        dict[{cur, k}] = ++maxCode;
        if (maxCode >= (1 << codeSize))
            ++codeSize;
        // At code 4095 the 12-bit table is full: a clear code is sent, and encoding restarts with
        // 9-bit codes and an empty table.
        if (maxCode == 4095) {
            out.put(clearCode, codeSize);
            dict.clear();
            codeSize = minCodeSize + 1;
            maxCode = endCode;
        }
        cur = k;
    }
    // Flushes the pending string; an empty input sends only the clear and end codes.
    if (cur >= 0)
        out.put(cur, codeSize);
    out.put(endCode, codeSize);
    return out.finish();
}

void putLe16(QByteArray& b, int v)
{
    b.append(char(v & 0xff));
    b.append(char((v >> 8) & 0xff));
}

// Writes an animated GIF89a, looping forever, from frames that share one
// palette. Index 0 is transparent. Frames replace each other whole.
QByteArray writeGif(const QVector<QByteArray>& frames, int w, int h, const QVector<QRgb>& palette, int delayCs)
{
    QByteArray g("GIF89a");
    putLe16(g, w);
    putLe16(g, h);
    g.append(char(0xF7)); // global colour table of 256 entries, 8 bits per channel
    g.append(char(0));    // background index
    g.append(char(0));    // no aspect ratio
    for (int i = 0; i < 256; ++i) {
        // Entries beyond the palette's size are filled with black, so the table always has 256
        // entries.
        const QRgb c = i < palette.size() ? palette.at(i) : qRgb(0, 0, 0);
        g.append(char(qRed(c)));
        g.append(char(qGreen(c)));
        g.append(char(qBlue(c)));
    }
    g.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    for (const QByteArray& indices : frames) {
        // Graphic control: restore to background after the frame, transparent index 0.
        g.append("\x21\xF9\x04", 3);
        g.append(char(0x09));
        putLe16(g, delayCs);
        g.append(char(0));
        g.append(char(0));
        // Each frame is placed at 0,0 over the full canvas and uses the global palette.
        g.append(char(0x2C));
        putLe16(g, 0);
        putLe16(g, 0);
        putLe16(g, w);
        putLe16(g, h);
        g.append(char(0));
        // The code size written here must match the 8 passed to lzwEncode.
        g.append(char(8));
        const QByteArray data = lzwEncode(indices, 8);
        // The LZW data is split into sub-blocks of at most 255 bytes, each preceded by its length,
        // and a zero length ends the frame; 600 bytes become 255, 255 and 90.
        for (int pos = 0; pos < data.size(); pos += 255) {
            const QByteArray block = data.mid(pos, 255);
            g.append(char(block.size()));
            g.append(block);
        }
        g.append(char(0));
    }
    g.append(char(0x3B));
    return g;
}

// The busy indicator: eight dots on a circle, the brightest one moving round.
QByteArray loadingGif()
{
    const int edge = 64, dots = 8, nframes = 12;
    // Palette: 0 transparent, then 32 shades from white to the design blue.
    QVector<QRgb> palette{qRgb(255, 255, 255)};
    const QColor blue(0x49, 0x63, 0x9b);
    // Shades 1 to 32 run linearly from white at t = 0 to the blue at t = 1; entry 0 is white too,
    // but writeGif treats it as transparent.
    for (int i = 0; i < 32; ++i) {
        const double t = i / 31.0;
        palette.append(qRgb(int(255 + (blue.red() - 255) * t), int(255 + (blue.green() - 255) * t),
                            int(255 + (blue.blue() - 255) * t)));
    }
    QVector<QByteArray> frames;
    for (int f = 0; f < nframes; ++f) {
        QImage img(edge, edge, QImage::Format_ARGB32);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        // The head moves eight twelfths of a dot per frame, so twelve frames make one full turn,
        // and behind is each dot's distance back from the head, wrapped into 0 to 8. For f = 3 the
        // head is at 2: dot 2 has strength 1, and dot 3, 7 behind, has 0.125.
        const double head = double(f) * dots / nframes;
        for (int d = 0; d < dots; ++d) {
            double behind = head - d;
            while (behind < 0)
                behind += dots;
            const double strength = 1.0 - behind / dots;
            // Dots start at the top, a quarter turn back, on a circle of 0.34 of the edge; the
            // radius grows from 3.84 to 7.04 px as strength goes from 0 to 1.
            const double a = 2 * M_PI * d / dots - M_PI / 2;
            const QPointF c(edge / 2.0 + std::cos(a) * edge * 0.34, edge / 2.0 + std::sin(a) * edge * 0.34);
            const double r = edge * (0.06 + 0.05 * strength);
            const double t = 0.25 + 0.75 * strength;
            p.setBrush(QColor::fromRgbF(1 + (blue.redF() - 1) * t, 1 + (blue.greenF() - 1) * t, 1 + (blue.blueF() - 1) * t));
            p.drawEllipse(c, r, r);
        }
        p.end();
        QByteArray indices;
        indices.reserve(edge * edge);
        for (int y = 0; y < edge; ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = 0; x < edge; ++x) {
                const QRgb px = line[x];
                // GIF transparency is on or off: pixels below alpha 110 take index 0, and the rest
                // are drawn opaque.
                if (qAlpha(px) < 110) {
                    indices.append(char(0));
                    continue;
                }
                // Nearest shade by the distance from white.
                const double t = (255.0 - qGreen(px)) / (255.0 - blue.green());
                indices.append(char(1 + std::clamp(int(std::lround(t * 31)), 0, 31)));
            }
        }
        frames.append(indices);
    }
    return writeGif(frames, edge, edge, palette, 8);
}

// ---------------------------------------------------------------- WAV

// A short click: a 2.4 kHz tone under a fast exponential decay, 16-bit mono PCM.
QByteArray clickWav()
{
    const int rate = 44100;
    // 30 ms at 44.1 kHz gives 1323 samples, or 2646 bytes of PCM.
    const int samples = rate * 30 / 1000;
    QByteArray pcm;
    for (int i = 0; i < samples; ++i) {
        const double t = double(i) / rate;
        // The first 20 samples ramp up linearly so the sound does not start with a step; after
        // that the level falls by a factor of e every 1/280 s, about 3.6 ms.
        const double env = std::exp(-t * 280.0) * std::min(1.0, i / 20.0);
        const double v = env * (0.7 * std::sin(2 * M_PI * 2400 * t) + 0.3 * std::sin(2 * M_PI * 5100 * t));
        // The two sines together stay within 1 in magnitude, so scaling by 22000 stays inside the
        // 16-bit range.
        putLe16(pcm, qint16(std::lround(v * 22000)));
    }
    QByteArray w("RIFF");
    auto le32 = [&w](quint32 v) {
        for (int i = 0; i < 4; ++i)
            w.append(char((v >> (8 * i)) & 0xff));
    };
    // The RIFF size counts everything after it: 4 for WAVE, 24 for the fmt chunk, 8 for the data
    // header, plus the samples, hence 36 plus the PCM size.
    le32(36 + pcm.size());
    w.append("WAVEfmt ");
    le32(16);
    putLe16(w, 1);        // PCM
    putLe16(w, 1);        // mono
    le32(rate);
    le32(rate * 2);       // byte rate
    putLe16(w, 2);        // block align
    putLe16(w, 16);       // bits per sample
    w.append("data");
    le32(pcm.size());
    w.append(pcm);
    return w;
}

// ---------------------------------------------------------------- modes

int renderImages(const QStringList& args)
{
    // Fonts and the codepoint list load before the table is read, since each table line looks up
    // its glyph through fn.
    fonts fn;
    const QString iconFont = argument(args, QStringLiteral("--icon-font"));
    fn.iconFamily = addFont(iconFont);
    // The raw font serves only the supportsCharacter check in fonts::glyph; its 64 px size has no
    // effect on drawing.
    fn.iconRaw = QRawFont(iconFont, 64);
    if (!fn.iconRaw.isValid())
        fail(QStringLiteral("cannot read glyphs of %1").arg(iconFont));
    fn.textFamily = addFont(argument(args, QStringLiteral("--text-font")));
    fn.codepoints = readCodepoints(argument(args, QStringLiteral("--codepoints")));
    const QString flagsDir = argument(args, QStringLiteral("--flags"));

    const QString outDir = argument(args, QStringLiteral("--out"));
    if (!QDir().mkpath(outDir))
        fail(QStringLiteral("cannot create %1").arg(outDir));
    const QString table = argument(args, QStringLiteral("--table"));
    QFile tf(table);
    if (!tf.open(QIODevice::ReadOnly | QIODevice::Text))
        fail(QStringLiteral("cannot read the icon table %1").arg(table));

    int lineNo = 0;
    while (!tf.atEnd()) {
        ++lineNo;
        const QString line = QString::fromUtf8(tf.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList f = line.split(QRegularExpression(QStringLiteral("\\s+")));
        const QString where = QStringLiteral("%1:%2: ").arg(table).arg(lineNo);
        QString name = f.at(0);
        // A name without .png or .jpg gets .png, and saveImage then picks the format from that
        // extension.
        if (!name.endsWith(QLatin1String(".png")) && !name.endsWith(QLatin1String(".jpg")))
            name += QLatin1String(".png");
        // A line "name flags de,fr" builds a strip from de.png and fr.png in the flags folder.
        if (f.size() == 3 && f.at(1) == QLatin1String("flags")) {
            saveImage(flagStrip(flagsDir, f.at(2).split(QLatin1Char(','))), outDir + QLatin1Char('/') + name);
            continue;
        }
        bool ok = false;
        // Only four-field lines reach f.at(3), so that index is in range; any other field count, a
        // non-numeric edge, or an edge outside 8 to 1024 fails and names the two accepted forms.
        const int edge = f.size() == 4 ? f.at(2).toInt(&ok) : 0;
        if (!ok || edge < 8 || edge > 1024)
            fail(where + QStringLiteral("expected \"name glyph edge colour\" with an edge of 8 to 1024,"
                                        " or \"name flags code,code,...\""));
        const QColor colour(f.at(3));
        if (!colour.isValid())
            fail(where + QStringLiteral("invalid colour \"%1\"").arg(f.at(3)));
        uint cp = 0;
        // A glyph failure is rethrown with the table file and line in front, so the build log
        // shows where the bad name is.
        try {
            cp = fn.glyph(f.at(1));
        } catch (const failure& e) {
            fail(where + QString::fromStdString(e.what()));
        }
        QImage img = canvas(edge, edge);
        QPainter p(&img);
        beginPainter(p);
        drawGlyph(p, fn, cp, QRectF(0, 0, edge, edge), colour);
        p.end();
        saveImage(img, outDir + QLatin1Char('/') + name);
    }

    // The fixed artwork is written after the table, so these files overwrite any table entry with
    // the same name.
    saveImage(startScreen(fn), outDir + QStringLiteral("/start_screen.png"));
    saveImage(wordmark(fn, 600, 160, QStringLiteral("Tellamo"), true, brandLight), outDir + QStringLiteral("/menu_banner.png"));
    saveImage(wordmark(fn, 450, 102, QStringLiteral("Tellamo"), true, brandDark), outDir + QStringLiteral("/logo_report2.png"));
    saveImage(vexaLogo(fn), outDir + QStringLiteral("/vexalogo.png"));
    saveImage(stamp(fn), outDir + QStringLiteral("/wendrak-stamp.jpg"));
    // The flags folder is created before ar.png is saved, since saveImage creates no folders.
    if (!QDir().mkpath(outDir + QStringLiteral("/flags")))
        fail(QStringLiteral("cannot create %1/flags").arg(outDir));
    saveImage(arabicFlag(), outDir + QStringLiteral("/flags/ar.png"));
    writeFile(outDir + QStringLiteral("/loading.gif"), loadingGif());
    writeFile(outDir + QStringLiteral("/click.wav"), clickWav());
    return 0;
}

// A qtTrId call with a literal id needs a "//%" line before it that carries
// its English text; the catalogues are built from those texts. Every "//%"
// block serves the next call, as the translation extractor reads them. An id
// repeated elsewhere needs its text only once.
int checkTrIds(const QString& root)
{
    // Captures the literal id of a qtTrId call; a call whose first argument is not a string
    // literal does not match and is never checked.
    static const QRegularExpression call(QStringLiteral("\\bqtTrId\\s*\\(\\s*\"([^\"]*)\""));
    static const QRegularExpression meta(QStringLiteral("^\\s*//%"));
    struct bare
    {
        QString id;
        QString where;
    };
    QSet<QString> withText;
    QVector<bare> bareCalls;
    QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
            fail(QStringLiteral("cannot read %1").arg(path));
        int lineNo = 0;
        // pending means a //% block has been seen and not yet used by a call, and inMeta means the
        // previous line belonged to that block; both start fresh for each file.
        bool pending = false;
        bool inMeta = false;
        while (!f.atEnd()) {
            ++lineNo;
            const QString line = QString::fromUtf8(f.readLine());
            if (meta.match(line).hasMatch()) {
                // Consecutive "//%" lines continue one text.
                if (!inMeta)
                    pending = true;
                inMeta = true;
                continue;
            }
            // Any other line ends the block but keeps pending, so blank lines or code between the
            // text and the call still let the next call use it.
            inMeta = false;
            auto m = call.globalMatch(line);
            while (m.hasNext()) {
                const auto c = m.next();
                // A call after the first // on its line is taken as commented out and skipped;
                // only the first call after a block uses that block.
                const int comment = line.indexOf(QLatin1String("//"));
                if (comment >= 0 && comment < c.capturedStart())
                    continue;
                if (pending)
                    withText.insert(c.captured(1));
                else
                    bareCalls.append({c.captured(1), QStringLiteral("%1:%2").arg(path).arg(lineNo)});
                pending = false;
            }
        }
    }
    int missing = 0;
    for (const bare& b : qAsConst(bareCalls)) {
        if (withText.contains(b.id))
            continue;
        std::fprintf(stderr, "%s: qtTrId(\"%s\") has no //%% English text above it\n", qPrintable(b.where),
                     qPrintable(b.id));
        ++missing;
    }
    // Returns 1 if any bare call's id has no text anywhere, after listing each such call on
    // stderr, and 0 otherwise.
    return missing == 0 ? 0 : 1;
}

} // namespace

// Only warnings and errors reach the build log; the runtime-folder notice of
// the offscreen platform is noise there.
static void messageFilter(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtDebugMsg || type == QtInfoMsg || text.startsWith(QLatin1String("QStandardPaths:")))
        return;
    std::fprintf(stderr, "tellamo_render: %s\n", qPrintable(text));
}

int main(int argc, char** argv)
{
    qInstallMessageHandler(messageFilter);
    // This must be set before QGuiApplication is constructed, since the platform plugin is chosen
    // during construction.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Exit codes are 0 on success, 1 from check-trid when texts are missing, and 2 for any
    // failure, including the usage message.
    try {
        // "images" must come first, and its named options may follow in any order; check-trid
        // takes exactly one folder.
        if (args.size() >= 2 && args.at(1) == QLatin1String("images"))
            return renderImages(args);
        if (args.size() == 3 && args.at(1) == QLatin1String("check-trid"))
            return checkTrIds(args.at(2));
        fail(QStringLiteral("usage: tellamo_render images --table T --codepoints C --icon-font F --text-font F --flags DIR"
                            " --out DIR"
                            " | check-trid DIR"));
    } catch (const failure& e) {
        std::fprintf(stderr, "tellamo_render: %s\n", e.what());
        return 2;
    }
}
