// Hashing a file tree and matching an update's file list, each beside a baseline
// measured in the same run:
//  - 1,000 files of 100 MB in all through filehash, and the same bytes through
//    QCryptographicHash in one pass from memory;
//  - a 10,000-line file list matched against 10,000 local files, and the same
//    match by scanning the local list for every line.
#include "app/distdownload.h"
#include "app/filehash.h"
#include "app/metatypes.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

void quiet(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        std::fprintf(stderr, "%s\n", qPrintable(text));
}

QString hex(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toUpper());
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    register_metatypes();

    const int files = 1000;
    const int size = 100 * 1000;
    QTemporaryDir dir;
    QByteArray all;
    all.reserve(qsizetype(files) * size);
    for (int i = 0; i < files; ++i) {
        QByteArray content(size, char('a' + i % 26));
        content.replace(0, 8, QByteArray::number(i).rightJustified(8, '0'));
        const QString path = dir.filePath(QStringLiteral("d%1/f%2.bin").arg(i / 100).arg(i));
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(content) != size)
            return 1;
        all.append(content);
    }

    QElapsedTimer t;
    t.start();
    filehash hash(nullptr, dir.path(), {}, {});
    const std::vector<fileinfo> hashed = hash.run();
    const qint64 tree_ms = t.elapsed() - 200; // run() rests 200 ms after the walk
    t.restart();
    const QString one_pass = hex(all);
    const qint64 pass_ms = t.elapsed();
    std::printf("hash %d files, %d MB: filehash %lld ms (%zu files) | one pass in memory %lld ms (%s...)\n", files,
                int(all.size() / 1000000), tree_ms, hashed.size(), pass_ms, qPrintable(one_pass.left(8)));

    const int n = 10000;
    std::vector<fileinfo> local;
    QString list;
    for (int i = 0; i < n; ++i) {
        const QString name = QStringLiteral("folder%1/file%2.dat").arg(i % 97).arg(i);
        const QString digest = hex(name.toUtf8());
        local.emplace_back(name, digest);
        // every tenth file differs, every hundredth is new
        const QString offered = i % 100 == 0 ? name + QStringLiteral(".new") : name;
        list += offered + QLatin1Char('\t') + (i % 10 == 0 ? hex(offered.toUtf8() + "x") : digest) + QLatin1Char('\n');
    }
    t.restart();
    bool refused = false;
    const auto wanted = distdownload::files_to_download(list, local, &refused);
    const qint64 lookup_ms = t.elapsed();
    t.restart();
    int scanned = 0;
    for (const QString& line : list.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString name = line.section(QLatin1Char('\t'), 0, 0);
        const QString digest = line.section(QLatin1Char('\t'), 1, 1);
        auto it = std::find_if(local.begin(), local.end(), [&name](const fileinfo& f) { return f.name == name; });
        if (it == local.end() || it->hash != digest)
            ++scanned;
    }
    const qint64 scan_ms = t.elapsed();
    std::printf("match %d lines against %d files: hash look-up %lld ms (%zu to download) | scan per line %lld ms (%d)\n",
                n, n, lookup_ms, wanted.size(), scan_ms, scanned);
    return refused || int(wanted.size()) != scanned ? 1 : 0;
}
