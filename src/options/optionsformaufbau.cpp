// Builds the pages of the options dialog. Every control that the rules, the
// settings or the tests address gets its object name here.
#include "masterdata/briefanrede.h"
#include "options/optionsform.h"
#include "options/optionslisten.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace tamu {

// Sets the object name and files the widget in elemente_ under that same name, which is how
// el<T>(name) finds it later. A second registration with an existing name replaces the hash entry,
// although both widgets keep the object name. It returns w unchanged, so it can wrap a new widget
// inside an addWidget call.
template <class T> T* TOptionsForm::registrieren(T* w, const QString& name)
{
    w->setObjectName(name);
    elemente_.insert(name, w);
    return w;
}

// Creates a plain label and registers it only when a name is given. Labels created without a name
// cannot be found through el() and so cannot be switched later; the six field captions of the
// practice page are built this way.
QLabel* TOptionsForm::Beschriftung(const QString& text, const QString& name)
{
    auto* l = new QLabel(text);
    if (!name.isEmpty())
        registrieren(l, name);
    return l;
}

QLineEdit* TOptionsForm::Edit(const QString& name)
{
    return registrieren(new QLineEdit, name);
}

// Builds a combo box with the given entries. It is at least 70 wide and AdjustToContents lets it
// widen to its longest entry. The font boxes are created with an empty list and so start without
// entries here.
QComboBox* TOptionsForm::Liste(const QString& name, const QStringList& eintraege)
{
    auto* c = registrieren(new QComboBox, name);
    c->addItems(eintraege);
    c->setMinimumWidth(70);
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return c;
}

// Builds a colour panel of fixed size 60×21 whose background is painted from its palette, with a
// hand cursor to show that it reacts to clicks.
QFrame* TOptionsForm::FarbFeld(const QString& name)
{
    auto* f = registrieren(new QFrame, name);
    f->setFixedSize(60, 21);
    f->setAutoFillBackground(true);
    f->setFrameShape(QFrame::NoFrame);
    f->setCursor(Qt::PointingHandCursor);
    // A hidden panel keeps its room, so that the rows below do not jump
    // while the user chooses between the print modes.
    QSizePolicy politik = f->sizePolicy();
    politik.setRetainSizeWhenHidden(true);
    f->setSizePolicy(politik);
    // The dialog's eventFilter sees this panel's events, so no separate subclass is needed for a
    // clickable panel.
    f->installEventFilter(this);
    // The key exists from creation with colour 0, so Farbe(name) gives 0 for any panel until a
    // colour is set.
    farben_.insert(name, 0);
    return f;
}

// A "..." tool button with NoFocus, so Tab skips it and a click leaves the focus where it was.
QToolButton* TOptionsForm::Knopf(const QString& name)
{
    auto* k = registrieren(new QToolButton, name);
    k->setText(u"..."_s);
    k->setFocusPolicy(Qt::NoFocus);
    return k;
}

// Lays the parts out in one row with zero margins, so the row lines up with the grid cells around
// it. A nullptr entry becomes a stretch. {nullptr, OK, Abbrechen} pushes the buttons to the right,
// while {x, nullptr} keeps x at its natural size on the left.
QWidget* TOptionsForm::Zeile(QList<QWidget*> teile)
{
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    for (QWidget* t : teile) {
        if (t)
            l->addWidget(t);
        else
            l->addStretch();
    }
    return w;
}

void TOptionsForm::Aufbauen()
{
    // The tab widget gets stretch 1, so the button row below keeps only its own height when the
    // dialog is resized.
    setWindowTitle(u"Voreinstellungen"_s);
    auto* haupt = new QVBoxLayout(this);
    PageControl1 = registrieren(new QTabWidget, u"PageControl1"_s);
    haupt->addWidget(PageControl1, 1);
    // A braced initializer evaluates its elements left to right, so the pages and their controls
    // are built in tab order.
    const std::pair<QWidget*, QString> seiten[] = {
        {PraxisSeiteAufbauen(), u"  Daten logopädische Praxis            "_s},
        {AllgemeinSeiteAufbauen(), u"  Allgemein  "_s},
        {BefundDruckSeiteAufbauen(), u"  Drucken Diagnosebericht  "_s},
        {TherapieDruckSeiteAufbauen(), u"  Drucken Therapiebericht  "_s},
        {DruckerSeiteAufbauen(), u"  Drucker  "_s},
        {SicherungSeiteAufbauen(), u"Sicherheitskopien"_s},
    };
    int i = 0;
    // Tab index and name come from the same counter. The second entry, "Allgemein", becomes tab 1
    // and is registered as "TabSheet1_1".
    for (const auto& [seite, titel] : seiten)
        PageControl1->addTab(registrieren(seite, u"TabSheet1_%1"_s.arg(i++)), titel);

    OKButton = registrieren(new QPushButton(u"OK"_s), u"OKButton"_s);
    AbbrechenButton = registrieren(new QPushButton(u"Abbrechen"_s), u"AbbrechenButton"_s);
    // With autoDefault off, neither button becomes the dialog's default button merely by taking
    // focus.
    OKButton->setAutoDefault(false);
    AbbrechenButton->setAutoDefault(false);
    // The leading nullptr becomes a stretch that pushes OK and Abbrechen to the right edge.
    haupt->addWidget(Zeile({nullptr, OKButton, AbbrechenButton}));
}

QWidget* TOptionsForm::PraxisSeiteAufbauen()
{
    auto* seite = new QWidget;
    auto* g = new QGridLayout(seite);
    // Each pair gives one row: an unnamed caption in column 0 and a named edit in column 1.
    const std::pair<QString, QString> felder[] = {
        {u"PraxisNameEdit"_s, u"Praxisname:"_s},
        {u"LogopaedeNameEdit"_s, u"Name d. Logopäden:"_s},
        {u"PraxisStrasseEdit"_s, u"Straße, Hausnummer:"_s},
        {u"PraxisOrtEdit"_s, u"PLZ, Ort:"_s},
        {u"PraxisLandEdit"_s, u"Land:"_s},
        {u"AbsenderImAdressfensterEdit"_s, u"Absenderzeile im Adressfenster:"_s},
    };
    int zeile = 0;
    for (const auto& [name, text] : felder) {
        g->addWidget(Beschriftung(text), zeile, 0);
        g->addWidget(Edit(name), zeile++, 1);
    }
    // This lookup works only because Edit() registered the field in the loop just above.
    el<QLineEdit>(u"AbsenderImAdressfensterEdit"_s)
        ->setToolTip(u"Absenderzeile wird in kleinerer Schriftgröße im Adressfenster gedruckt, "
                     "wenn die entsprechende Option aktiviert ist"_s);
    // The stretch row after the last field keeps the fields at the top, and column 1 takes the
    // extra width.
    g->setRowStretch(zeile, 1);
    g->setColumnStretch(1, 1);
    return seite;
}

QWidget* TOptionsForm::AllgemeinSeiteAufbauen()
{
    auto* seite = new QWidget;
    auto* g = new QGridLayout(seite);
    g->addWidget(Beschriftung(u"Stammdaten-Verzeichnis:"_s), 0, 0);
    g->addWidget(Zeile({Edit(u"StDatenVerzEdit"_s), Knopf(u"SpeedButton3"_s)}), 0, 1);
    g->addWidget(Beschriftung(u"Standard-Briefanrede:"_s), 1, 0);
    // Editable, so the user can type a salutation besides the offered StandardBriefanreden()
    // entries.
    auto* anrede = registrieren(new QComboBox, u"StandardBriefanredeCB"_s);
    anrede->setEditable(true);
    anrede->addItems(StandardBriefanreden());
    g->addWidget(anrede, 1, 1);
    g->addWidget(Beschriftung(u"Standard-Land:"_s), 2, 0);
    g->addWidget(Edit(u"StandardLandEdit"_s), 2, 1);
    g->addWidget(Beschriftung(u"Fachbegriffe definieren:"_s, u"FachbegriffeLabel"_s), 3, 0);
    // The trailing stretch keeps the button at its own size instead of filling the cell.
    g->addWidget(Zeile({Knopf(u"FachbegriffeSpeedButton"_s), nullptr}), 3, 1);
    g->setRowStretch(4, 1);
    g->setColumnStretch(1, 1);
    return seite;
}

QWidget* TOptionsForm::BefundDruckSeiteAufbauen()
{
    auto* seite = new QWidget;
    auto* l = new QVBoxLayout(seite);
    // All four radio buttons of this page share the page as parent. Without the two groups, Qt's
    // auto-exclusivity would let only one of the four be checked. The groups split them into the
    // print way (word, modul) and the template choice (standard, eigene).
    auto* art = new QButtonGroup(seite);
    auto* vorlage = new QButtonGroup(seite);
    auto* word = registrieren(new QRadioButton(u"Befunde mit Hilfe von LibreOffice erstellen"_s),
                              u"WordBenutzenRB"_s);
    auto* modul = registrieren(new QRadioButton(u"zum Drucken das interne Druckmodul benutzen"_s),
                               u"DruckModulBenutzen"_s);
    art->addButton(word);
    art->addButton(modul);
    l->addWidget(word);

    auto* g = new QGridLayout;
    // The left margin of 20 indents the template controls under the LibreOffice option they belong
    // to.
    g->setContentsMargins(20, 0, 0, 0);
    auto* standard =
        registrieren(new QRadioButton(u"Standard-Vorlagendatei:"_s), u"StandardVorlagenDateiRB"_s);
    auto* eigene =
        registrieren(new QRadioButton(u"eigene Vorlagendatei"_s), u"EigeneVorlagenDateiRB"_s);
    vorlage->addButton(standard);
    vorlage->addButton(eigene);
    auto* liste = registrieren(new QComboBox, u"StandardVorlagenDateiComboBox"_s);
    liste->setMinimumWidth(160);
    auto* bearbeiten = registrieren(new QPushButton(u"Bearbeiten"_s), u"BearbeitenButton"_s);
    auto* wiederherstellen =
        registrieren(new QPushButton(u"Wiederherst."_s), u"WiederherstellenButton"_s);
    for (QPushButton* k : {bearbeiten, wiederherstellen})
        k->setAutoDefault(false);
    g->addWidget(standard, 0, 0);
    g->addWidget(Zeile({liste, bearbeiten, wiederherstellen, nullptr}), 0, 1);
    g->addWidget(eigene, 1, 0);
    g->addWidget(Zeile({Edit(u"EigeneVorlagenDateiEdit"_s), Knopf(u"SpeedButton1"_s)}), 1, 1);
    g->addWidget(Beschriftung(u"Ausgabeverzeichnis:"_s, u"Label6"_s), 2, 0);
    g->addWidget(Zeile({Edit(u"WordVerzEdit"_s), Knopf(u"SpeedButton2"_s)}), 2, 1);
    g->setColumnStretch(1, 1);
    l->addLayout(g);

    l->addWidget(modul);
    // The group takes the letter settings with an empty prefix, so their controls keep their names
    // unprefixed, such as "SeitenrandLinksEdit".
    auto* gruppe = registrieren(new QGroupBox, u"DruckModulGroupBox"_s);
    auto* gl = new QVBoxLayout(gruppe);
    gl->addWidget(BriefEinstellungen(QString(), false));
    l->addWidget(gruppe, 1);
    return seite;
}

QWidget* TOptionsForm::TherapieDruckSeiteAufbauen()
{
    auto* seite = new QWidget;
    auto* l = new QVBoxLayout(seite);
    auto* paar = new QButtonGroup(seite);
    auto* vordruck =
        registrieren(new QRadioButton(u"Drucken auf Vordruck von Formular 14, Blatt 2"_s),
                     u"F14VordruckBenutzenRB"_s);
    auto* komplett = registrieren(
        new QRadioButton(u"Drucken ohne Vordruck - Therapiebericht komplett generieren"_s),
        u"F14GenerierenRB"_s);
    paar->addButton(vordruck);
    paar->addButton(komplett);
    l->addWidget(vordruck);

    auto* gruppe1 = registrieren(new QGroupBox, u"GroupBox1"_s);
    auto* g = new QGridLayout(gruppe1);
    // Records the label in vordruckLabels_ and passes it through, so it can wrap the Beschriftung
    // call inside addWidget.
    const auto merke = [this](QLabel* label) {
        vordruckLabels_ << label;
        return label;
    };
    g->addWidget(merke(Beschriftung(u"Formular-Felder positionieren:"_s, u"F14PositionenLabel"_s)),
                 0, 0);
    g->addWidget(Zeile({Knopf(u"F14FelderPositionierenSpeedButton"_s), nullptr}), 0, 1);
    auto* hinweis = merke(Beschriftung(
        u"(Benutzen Sie diese Option, wenn die Einträge nicht exakt in den vorgedruckten Feldern "
        "stehen, um den Drucker zu justieren.)"_s,
        u"F14PositionenHinweisLabel"_s));
    // The hint spans both columns and wraps, so the long text does not widen the first column.
    hinweis->setWordWrap(true);
    g->addWidget(hinweis, 1, 0, 1, 2);
    g->addWidget(merke(Beschriftung(u"Schriftart:"_s, u"F14SchriftArtLabel1"_s)), 2, 0);
    // The font box starts empty, like the other font boxes of the dialog.
    g->addWidget(Zeile({Liste(u"F14SchriftArtComboBox1"_s, {}), nullptr}), 2, 1);
    g->addWidget(merke(Beschriftung(u"Schriftgröße:"_s, u"F14SchriftGroesseLabel1"_s)), 3, 0);
    g->addWidget(Zeile({Liste(u"F14SchriftGroesseComboBox1"_s, SchriftGroessen(GroessenArt::Text)),
                        merke(Beschriftung(u"mm"_s, u"F14SchriftGroesseMmLabel1"_s)), nullptr}),
                 3, 1);
    g->addWidget(merke(Beschriftung(u"Schriftfarbe:"_s, u"F14SchriftFarbeLabel1"_s)), 4, 0);
    g->addWidget(Zeile({FarbFeld(u"F14ColorPanel1"_s), nullptr}), 4, 1);
    g->setColumnStretch(1, 1);
    l->addWidget(gruppe1);

    l->addWidget(komplett);
    auto* gruppe2 = registrieren(new QGroupBox, u"GroupBox2"_s);
    auto* gl = new QVBoxLayout(gruppe2);
    gl->addWidget(BriefEinstellungen(u"F14"_s, true));
    l->addWidget(gruppe2, 1);
    return seite;
}

// The page control of the letter (PageControl2) or of the complete form 14
// (PageControl3); names of the complete form carry the prefix "F14".
QWidget* TOptionsForm::BriefEinstellungen(const QString& p, bool f14)
{
    // f14 chooses both the tab widget's name and the label list that label() fills. Each label is
    // named p + name: with p "F14", "SchriftArtLabel2" becomes "F14SchriftArtLabel2"; with an
    // empty p it stays unchanged.
    auto* seiten = registrieren(new QTabWidget, f14 ? u"PageControl3"_s : u"PageControl2"_s);
    seiten->setDocumentMode(true);
    QList<QWidget*>& labels = f14 ? komplettLabels_ : modulLabels_;
    const auto label = [&](const QString& text, const QString& name) {
        QLabel* l = Beschriftung(text, p + name);
        labels << l;
        return l;
    };
    // Adds a tab and returns its grid. Column 2 stretches, so columns 0 and 1 keep their natural
    // width.
    const auto neueSeite = [&](const QString& titel) {
        auto* s = new QWidget;
        seiten->addTab(s, titel);
        auto* g = new QGridLayout(s);
        g->setColumnStretch(2, 1);
        return g;
    };
    // Fills rows 0 to 3 of a font page and puts the stretch in row 4. The combo and panel names
    // arrive complete and are not prefixed with p; nr only tells the label names apart. For nr "2"
    // on form 14, the second size box "F14SchriftGroesseComboBox2b" takes the Absender sizes, and
    // the hint label is named "F14AdressfensterHinweisLabel2".
    const auto schrift = [&](QGridLayout* g, const QString& art, const QString& groesse,
                             const QString& farbe, const QString& zweite, const QString& text2,
                             GroessenArt art2, const QString& nr, bool fensterHinweis) {
        g->addWidget(label(u"Schriftart:"_s, u"SchriftArtLabel"_s + nr), 0, 0);
        g->addWidget(Liste(art, {}), 0, 1);
        g->addWidget(
            label(f14 && nr == u"3"_s ? u"Schriftgröße Überschriften:"_s : u"Schriftgröße Text:"_s,
                  u"SchriftGroesseLabel"_s + nr),
            1, 0);
        g->addWidget(Zeile({Liste(groesse, SchriftGroessen(GroessenArt::Text)),
                            label(u"mm"_s, u"SchriftGroesseMmLabel"_s + nr), nullptr}),
                     1, 1);
        g->addWidget(label(u"Schriftfarbe:"_s, u"SchriftFarbeLabel"_s + nr), 2, 0);
        g->addWidget(Zeile({FarbFeld(farbe), nullptr}), 2, 1);
        g->addWidget(label(text2, u"SchriftGroesse2Label"_s + nr), 3, 0);
        g->addWidget(Zeile({Liste(zweite, SchriftGroessen(art2)),
                            label(u"mm"_s, u"SchriftGroesse2MmLabel"_s + nr),
                            fensterHinweis ? label(u"(in Adressfenster)"_s,
                                                   u"AdressfensterHinweisLabel"_s + nr)
                                           : nullptr,
                            nullptr}),
                     3, 1);
        g->setRowStretch(4, 1);
    };
    // The complete form gets two font pages, "Füll-Text" and "Vordruck-Text". The letter gets one
    // "Schrift" page with an extra fifth row.
    if (f14) {
        schrift(neueSeite(u"Füll-Text"_s), u"F14SchriftArtComboBox2"_s,
                u"F14SchriftGroesseComboBox2"_s, u"F14ColorPanel2"_s,
                u"F14SchriftGroesseComboBox2b"_s, u"Schriftgröße Abs.zeile:"_s,
                GroessenArt::Absender, u"2"_s, true);
        schrift(neueSeite(u"Vordruck-Text"_s), u"F14SchriftArtComboBox3"_s,
                u"F14SchriftGroesseComboBox3"_s, u"F14ColorPanel3"_s,
                u"F14SchriftGroesseComboBox3b"_s, u"Schriftgröße Formulartitel:"_s,
                GroessenArt::Titel, u"3"_s, false);
    } else {
        QGridLayout* g = neueSeite(u"Schrift"_s);
        schrift(g, u"SchriftArtComboBox1"_s, u"SchriftGroesseComboBox"_s, u"ColorPanel1"_s,
                u"SchriftGroesseTitelComboBox"_s, u"Schriftgröße Titel:"_s, GroessenArt::Titel,
                u"1"_s, false);
        // This row uses the row 4 that schrift() left as stretch. Row 4's stretch is therefore
        // reset to 0 and moved to row 5, so the sender-size row is not stretched. Because p is
        // empty in this branch, the names are exactly as written.
        g->addWidget(label(u"Schriftgröße Abs.:"_s, u"SchriftGroesseAbsLabel"_s), 4, 0);
        g->addWidget(
            Zeile({Liste(u"SchriftGroesseAbsComboBox"_s, SchriftGroessen(GroessenArt::Absender)),
                   label(u"mm"_s, u"SchriftGroesseAbsMmLabel"_s),
                   label(u"(in Adressfenster)"_s, u"AdressfensterHinweisLabel"_s), nullptr}),
            4, 1);
        g->setRowStretch(4, 0);
        g->setRowStretch(5, 1);
    }

    QGridLayout* rand = neueSeite(u"Druckbereich"_s);
    rand->addWidget(label(u"Seitenränder"_s, u"SeitenraenderLabel"_s), 0, 0, 1, 2);
    const std::pair<QString, QString> raender[] = {{u"Links"_s, u"links:"_s},
                                                   {u"Rechts"_s, u"rechts:"_s},
                                                   {u"Oben"_s, u"oben:"_s},
                                                   {u"Unten"_s, u"unten:"_s}};
    int zeile = 1;
    // Labels and edits are named from the side. On form 14 the left edit is
    // "F14SeitenrandLinksEdit"; on the letter it is "SeitenrandLinksEdit".
    for (const auto& [seite, text] : raender) {
        rand->addWidget(label(text, u"Seitenrand"_s + seite + u"Label"_s), zeile, 0);
        auto* e = Edit(p + u"Seitenrand"_s + seite + u"Edit"_s);
        e->setMaximumWidth(60);
        rand->addWidget(e, zeile++, 1);
    }
    rand->addWidget(label(u"(Angaben in mm)"_s, u"SeitenraenderMmLabel"_s), zeile++, 0, 1, 2);
    rand->setRowStretch(zeile, 1);

    QGridLayout* adresse = neueSeite(u"Adresse"_s);
    adresse->addWidget(
        label(u"Abstand Adressfenster von oberem Seitenrand:"_s, u"AbstandAdressfensterLabel"_s), 0,
        0);
    auto* abstand = Edit(p + u"AbstandAdressfensterEdit"_s);
    abstand->setMaximumWidth(60);
    adresse->addWidget(Zeile({abstand, label(u"mm"_s, u"AbstandAdressfensterMmLabel"_s), nullptr}),
                       0, 1);
    const std::pair<QString, QString> adressen[] = {
        {u"AdresseLogopaedieDruckenCB"_s, u"Absender (Adresse der logop. Praxis) drucken"_s},
        {u"AbsenderImAdressfensterDruckenCB"_s, u"Absender im Adressfenster drucken"_s},
        {u"AdresseArztDruckenCB"_s, u"Adresse der Arztpraxis drucken"_s}};
    // The address check boxes follow the row of the distance field. They are not added to the
    // label lists, and each is named p + name, for example "F14AdresseArztDruckenCB".
    zeile = 1;
    for (const auto& [name, text] : adressen)
        adresse->addWidget(registrieren(new QCheckBox(text), p + name), zeile++, 0, 1, 2);
    adresse->setRowStretch(zeile, 1);

    // Each memo page holds a check box and a memo, named p + name + "DruckenCB" and p + name +
    // "Memo", for example "F14VerabschiedungMemo". Tab moves the focus on instead of typing a tab
    // into the text.
    const auto memoSeite = [&](const QString& titel, const QString& name, const QString& text) {
        QGridLayout* g = neueSeite(titel);
        g->addWidget(registrieren(new QCheckBox(text), p + name + u"DruckenCB"_s), 0, 0, 1, 3);
        auto* memo = registrieren(new QPlainTextEdit, p + name + u"Memo"_s);
        memo->setTabChangesFocus(true);
        g->addWidget(memo, 1, 0, 1, 3);
    };
    memoSeite(u"Briefanrede"_s, u"Briefanrede"_s,
              u"Briefanrede drucken (z.B. \"Sehr geehrte...\") und danach den Text:"_s);
    memoSeite(u"Verabschiedung"_s, u"Verabschiedung"_s,
              u"Verabschiedung drucken mit dem Text (z.B. \"Mit freundlichen Grüßen\"):"_s);

    QGridLayout* sonst = neueSeite(u"Sonstiges"_s);
    zeile = 0;
    // box() registers the name as given, without p. The boxes that exist only on form 14 therefore
    // spell out "F14" themselves, while the shared ones are passed p + name.
    const auto box = [&](const QString& name, const QString& text) {
        sonst->addWidget(registrieren(new QCheckBox(text), name), zeile++, 0, 1, 3);
    };
    if (f14)
        box(u"F14AllesDruckenCB"_s, u"alle Überschriften drucken"_s);
    // The title check box and its edit share one row, and only the edit call advances zeile. With
    // f14 the rows run: all headings 0, title 1, patient data 2, report number 3, stamp field 4,
    // stretch 5. On the letter they run: title 0, report number 1, stretch 2.
    sonst->addWidget(registrieren(new QCheckBox(u"Titel drucken"_s), p + u"TitelDruckenCB"_s),
                     zeile, 0);
    sonst->addWidget(Edit(p + u"TitelEdit"_s), zeile++, 1, 1, 2);
    if (f14)
        box(u"F14PatientdatenDruckenCB"_s, u"Patientendaten drucken"_s);
    box(p + u"BefundNrDruckenCB"_s, u"Befundnummer drucken"_s);
    if (f14)
        box(u"F14StempelfeldDruckenCB"_s, u"Stempelfeld drucken"_s);
    sonst->setRowStretch(zeile, 1);
    return seiten;
}

QWidget* TOptionsForm::DruckerSeiteAufbauen()
{
    auto* seite = new QWidget;
    auto* g = new QGridLayout(seite);
    g->addWidget(Beschriftung(u"Nicht druckbarer Bereich an den Seitenrändern"_s), 0, 0, 1, 3);
    const std::pair<QString, QString> raender[] = {{u"Links"_s, u"links:"_s},
                                                   {u"Rechts"_s, u"rechts:"_s},
                                                   {u"Oben"_s, u"oben:"_s},
                                                   {u"Unten"_s, u"unten:"_s}};
    int zeile = 1;
    // The edits are named "NichtDruckBar" + side + "Edit", for example "NichtDruckBarLinksEdit".
    // Their captions are unnamed, so el() cannot reach them.
    for (const auto& [seiteName, text] : raender) {
        g->addWidget(Beschriftung(text), zeile, 0);
        auto* e = Edit(u"NichtDruckBar"_s + seiteName + u"Edit"_s);
        e->setMaximumWidth(60);
        g->addWidget(e, zeile++, 1);
    }
    g->addWidget(Beschriftung(u"(Angaben in mm)"_s), zeile++, 0, 1, 3);
    g->setRowStretch(zeile, 1);
    // Column 2 takes the spare width, so the edits keep their maximum width of 60.
    g->setColumnStretch(2, 1);
    return seite;
}

QWidget* TOptionsForm::SicherungSeiteAufbauen()
{
    auto* seite = new QWidget;
    auto* g = new QGridLayout(seite);
    g->addWidget(Beschriftung(u"Standardverzeichnis für Sicherheitskopien:"_s), 0, 0, 1, 2);
    g->addWidget(Zeile({Edit(u"SaveCopyVerzEdit"_s), Knopf(u"SpeedButton4"_s)}), 1, 0, 1, 2);
    auto* intervall = Edit(u"SaveCopyIntervallEdit"_s);
    intervall->setMaximumWidth(50);
    // Check box, interval edit (at most 50 wide) and the unnamed "Tage" label form one sentence on
    // a single row. The trailing stretch keeps them together on the left.
    g->addWidget(
        Zeile({registrieren(new QCheckBox(u"automatisch Sicherheitskopie erstellen alle"_s),
                            u"AutoSaveCopyCheckBox"_s),
               intervall, Beschriftung(u"Tage"_s), nullptr}),
        2, 0, 1, 2);
    g->setRowStretch(3, 1);
    g->setColumnStretch(1, 1);
    return seite;
}

} // namespace tamu
