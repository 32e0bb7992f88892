#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tamu::test {

// A small file system of its own (tmpfs), for tests of a full disk. Needs
// the right to mount; where that is missing, verfuegbar() is false and the
// test skips with the reason.
class KleinerDatentraeger {
public:
    explicit KleinerDatentraeger(const QString& groesse = QStringLiteral("256k"))
    {
#ifdef Q_OS_LINUX
        if (!dir_.isValid())
            return;
        QProcess p;
        p.start(QStringLiteral("mount"),
                {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                 QStringLiteral("size=") + groesse, QStringLiteral("tmpfs"), dir_.path()});
        eingehaengt_ =
            p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
#endif
    }
    ~KleinerDatentraeger()
    {
        if (eingehaengt_)
            QProcess::execute(QStringLiteral("umount"), {dir_.path()});
    }
    KleinerDatentraeger(const KleinerDatentraeger&) = delete;
    KleinerDatentraeger& operator=(const KleinerDatentraeger&) = delete;

    bool verfuegbar() const
    {
        return eingehaengt_;
    }
    QString pfad() const
    {
        return QDir::toNativeSeparators(dir_.path()) + QDir::separator();
    }

    // Fills the rest of the space, so that the next write fails.
    bool fuellen() const
    {
        QFile f(pfad() + QStringLiteral("fuellung"));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'f');
        while (f.write(block) == block.size()) {
        }
        QByteArray eins(1, 'f');
        while (f.write(eins) == 1) {
        }
        return true;
    }

private:
    QTemporaryDir dir_;
    bool eingehaengt_ = false;
};

#define TAMU_KLEINER_DATENTRAEGER_ODER_UEBERSPRINGEN(d)                                             \
    if (!(d).verfuegbar())                                                                          \
    GTEST_SKIP() << "Kein tmpfs: Das Einhängen eines kleinen Dateisystems ist hier nicht erlaubt " \
                    "(mount -t tmpfs braucht Root-Rechte); der Test eines vollen Datenträgers "    \
                    "entfällt."

} // namespace tamu::test
