/*
 * Puts the dialog service on Qt's standard dialogs, each opened over the application's active
 * window. The service's own kinds of message, buttons and answers are mapped to and from the
 * message box's. File and folder choices go through one shared function and come back as nullopt
 * on cancel. Colours travel as a packed integer. The print dialog fixes which options are offered,
 * and the preview draws through the caller's function.
 */
#include "dialogs/qtdialogservice.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QTreeView>
#include <algorithm>

namespace tamu {
namespace {

QWidget* elternfenster()
{
    // Null when no window of the application is active; the dialog then has no parent.
    return QApplication::activeWindow();
}

QMessageBox::Icon symbol(MeldungsArt art)
{
    switch (art) {
    case MeldungsArt::Fehler:
        return QMessageBox::Critical;
    case MeldungsArt::Information:
        return QMessageBox::Information;
    case MeldungsArt::Frage:
        return QMessageBox::Question;
    case MeldungsArt::Warnung:
        return QMessageBox::Warning;
    }
    // Reached only with a value outside the listed kinds.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons knoepfe(Knoepfe k)
{
    switch (k) {
    case Knoepfe::Ok:
        return QMessageBox::Ok;
    case Knoepfe::OkAbbrechen:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case Knoepfe::JaNein:
        return QMessageBox::Yes | QMessageBox::No;
    case Knoepfe::JaNeinAbbrechen:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// The platform's own dialog where there is one; Qt's dialog otherwise, made
// large enough for its columns.
QString DateiDialog(const QString& titel, const QString& start, const QString& filter,
                    QFileDialog::AcceptMode modus, QFileDialog::FileMode art)
{
    QFileDialog dialog(elternfenster(), titel, start, filter);
    dialog.setAcceptMode(modus);
    dialog.setFileMode(art);
    if (art == QFileDialog::Directory)
        dialog.setOption(QFileDialog::ShowDirsOnly);
    // Only Qt's widget-based dialog has a tree view; a native dialog keeps its own size.
    if (auto* liste = dialog.findChild<QTreeView*>()) {
        dialog.resize(std::max(dialog.width(), 760), std::max(dialog.height(), 460));
        liste->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        // The name column, section 0, takes the spare width while the others fit their content.
        liste->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    // Cancelling gives an empty string, which the callers turn into nullopt.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // Only the first chosen path is returned, with the platform's separators, backslashes on
    // Windows.
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

} // namespace

Antwort QtDialogService::meldung(MeldungsArt art, const QString& text, Knoepfe k,
                                 const QString& titel)
{
    QMessageBox box(symbol(art), titel, text, knoepfe(k), elternfenster());
    // The Cancel button has no case of its own; it also ends in default and gives Abbrechen.
    switch (box.exec()) {
    case QMessageBox::Ok:
        return Antwort::Ok;
    case QMessageBox::Yes:
        return Antwort::Ja;
    case QMessageBox::No:
        return Antwort::Nein;
    default:
        // Escape or closing the box: the cautious answer.
        return k == Knoepfe::JaNein ? Antwort::Nein : Antwort::Abbrechen;
    }
}

std::optional<QString> QtDialogService::dateiOeffnen(const QString& titel,
                                                     const QString& verzeichnis,
                                                     const QString& filter)
{
    const QString pfad =
        DateiDialog(titel, verzeichnis, filter, QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
    if (pfad.isEmpty())
        return std::nullopt;
    return pfad;
}

std::optional<QString> QtDialogService::dateiSpeichern(const QString& titel,
                                                       const QString& vorschlag,
                                                       const QString& filter)
{
    const QString pfad =
        DateiDialog(titel, vorschlag, filter, QFileDialog::AcceptSave, QFileDialog::AnyFile);
    if (pfad.isEmpty())
        return std::nullopt;
    return pfad;
}

std::optional<QString> QtDialogService::verzeichnisWaehlen(const QString& titel,
                                                           const QString& start)
{
    const QString pfad =
        DateiDialog(titel, start, QString(), QFileDialog::AcceptOpen, QFileDialog::Directory);
    if (pfad.isEmpty())
        return std::nullopt;
    return pfad;
}

std::optional<quint32> QtDialogService::farbeWaehlen(quint32 farbe)
{
    // The colour is packed with red in the lowest byte, then green, then blue: 0x0000FF is pure
    // red.
    const QColor start(farbe & 0xFF, (farbe >> 8) & 0xFF, (farbe >> 16) & 0xFF);
    const QColor gewaehlt = QColorDialog::getColor(start, elternfenster());
    // Cancelling the colour dialog gives an invalid colour.
    if (!gewaehlt.isValid())
        return std::nullopt;
    // Packed back in the same byte order; the alpha channel is dropped.
    return quint32(gewaehlt.red()) | quint32(gewaehlt.green()) << 8 |
           quint32(gewaehlt.blue()) << 16;
}

bool QtDialogService::druckDialog(QPrinter& drucker)
{
    QPrintDialog dialog(&drucker, elternfenster());
    // A print is always the whole document; a PDF file may be chosen.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    // Page range, selection and current page are not offered.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    return dialog.exec() == QDialog::Accepted;
}

void QtDialogService::druckvorschau(QPrinter& drucker,
                                    const std::function<void(QPrinter*)>& zeichnen)
{
    QPrintPreviewDialog dialog(&drucker, elternfenster());
    dialog.setObjectName(QStringLiteral("Druckvorschau"));
    dialog.setWindowTitle(QStringLiteral("Druckvorschau"));
    // Large enough to read a page.
    if (const QScreen* bildschirm = dialog.screen())
        dialog.resize(bildschirm->availableGeometry().size() * 0.8);
    // Capturing zeichnen by reference holds because exec() blocks until the dialog closes, and the
    // dialog is the context that ends the connection.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&zeichnen](QPrinter* p) { zeichnen(p); });
    dialog.exec();
}

} // namespace tamu
