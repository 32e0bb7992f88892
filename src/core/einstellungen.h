#pragma once

#include <QString>
#include <functional>
#include <utility>
#include <vector>

namespace tamu {

// The working directories, each ending with the separator.
struct Programmverzeichnisse {
    QString ProgrammVerzeichnis; // where the executable lies (help file)
    QString TempVerzeichnis;
    QString StandardStammdatenVerzeichnis;
    QString PrgDatenVerzeichnis;
    QString StandardWordVerzeichnis;
    QString ParameterDatei;
    QString DrForm14Datei;
};

// The four working directories below basis.
Programmverzeichnisse VerzeichnisseAbleiten(const QString& programmVerzeichnis,
                                            const QString& basis);

// Where the working directories go: beside the executable when that can be
// written; otherwise the user's application-data directory, which on its
// first use receives a copy of the delivered data from beside the executable.
QString ArbeitsbasisErmitteln(const QString& programmVerzeichnis, const QString& anwendungsdaten);

// Copies the delivered StDaten, PrgDaten and Word folders from beside the
// executable into basis, leaving whatever is there already untouched.
void ArbeitsdatenKopieren(const QString& programmVerzeichnis, const QString& basis);

// What the main window keeps in memory from the settings file.
struct Laufzeitparameter {
    QString StammdatenVerzeichnis;
    QString WordVerzeichnis;
    QString SicherungsVerzeichnis;
    QString VorlagenBasisName;
    QString WordVorlagenDatei;
    QString StandardLand;
    QString StandardBriefanrede;
    bool MitWordDrucken = false;
};

// The steps of the settings read that belong to other areas of the program;
// a missing one is skipped.
struct ParameterLeseSchritte {
    std::function<void(const QString& stammdatenVerzeichnis)> tabellenBereitstellen;
    std::function<void(const QString& vorlagenDatei)> vorlageWiederherstellen;
    std::function<void(bool mitWordDrucken)> wordAktionenSetzen;
    std::function<void()> seitenwechsel;
    std::function<void()> komponentenBeschriftungen;
};

// Keys that get a default at start when their trimmed value is empty, in
// the order they are first written.
const std::vector<std::pair<QString, QString>>& StandardParameter();

QString StandardSicherungsVerzeichnis();

// Resolves the directories, provisions tables and templates, writes every
// missing default and fills p. Runs at start and after the options dialog.
void ParameterAusParameterDateiLesen(const Programmverzeichnisse& v, Laufzeitparameter& p,
                                     const ParameterLeseSchritte& schritte);

} // namespace tamu
