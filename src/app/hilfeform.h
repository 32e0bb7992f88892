#pragma once

#include <QDialog>

class QLineEdit;
class QListWidget;
class QTextBrowser;

namespace tamu {

// The user manual: the table of contents, a search over every page, and the
// page itself.
class THilfeForm : public QDialog {
    Q_OBJECT

public:
    explicit THilfeForm(QWidget* parent = nullptr);

    void SeiteZeigen(const QString& datei);
    QString aktuelleSeite() const;
    // Lists the pages that hold the words and shows the first of them.
    void Suchen(const QString& begriff);
    // The search field takes the focus when the window opens.
    void SucheBeginnen();
    QStringList treffer() const;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    QListWidget* inhalt_ = nullptr;
    QLineEdit* suchen_ = nullptr;
    QListWidget* treffer_ = nullptr;
    QTextBrowser* browser_ = nullptr;
    QString begriff_;
    bool suchfeldZuerst_ = false;
};

} // namespace tamu
