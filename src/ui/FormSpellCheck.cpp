// The findings page of the Spelling check and its settings page.
#include "FormSpellCheck.h"

#include "Dialogs.h"
#include "FindingsModel.h"
#include "QtText.h"
#include "base/TextUtils.h"
#include "checks/spelling/LanguageChoice.h"
#include "checks/spelling/SpellCheck.h"
#include "checks/spelling/SpellSettings.h"
#include "engine/CheckRegistry.h"
#include "engine/FindingText.h"
#include "settings/Settings.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <string>
#include <string_view>
#include <unordered_map>

namespace orvane {

namespace {

// The items joined by commas, an item holding a quote or a comma quoted (inner quotes
// doubled), then every comma followed by a blank for reading.
std::string SuggestionText(const std::vector<std::string>& items) {
    // For the items a, b"c and d,e the first pass builds a,"b""c","d,e" and the second turns it
    // into a, "b""c", "d, e".
    std::string joined;
    for (const std::string& item : items) {
        if (!joined.empty()) joined += ',';
        if (item.find_first_of("\",") == std::string::npos) {
            joined += item;
            continue;
        }
        joined += '"';
        for (char c : item) {
            if (c == '"') joined += '"';
            joined += c;
        }
        joined += '"';
    }
    std::string text;
    // Works on the finished text and does not tell separators from commas inside quotes, so a
    // quoted item gets the blank as well.
    for (char c : joined) {
        text += c;
        if (c == ',') text += ' ';
    }
    return text;
}

// Places a grouped row's details list; more would only slow the details down.
constexpr size_t maxListedPlaces = 500;

} // namespace

// The result of FindCheck is dereferenced at once, so the check must be registered before the page
// is made. FormCreate is called from this body because virtual calls reach this class's overrides
// only after the base constructor has finished.
TfrmSpellCheck::TfrmSpellCheck(QWidget* parent) : TfrmCheckBase(*FindCheck("spelling"), parent) {
    FormCreate();
}

void TfrmSpellCheck::UpdateInfo() {
    // The label holds a copy of the text, so it shows a change of the languages only after this
    // method has run again.
    lblInfo->setText("Dictionaries: " + ToQ(Settings().Group<TSpellSettings>().languages) +
                     " (+ dict/technical.txt and ignore list). Change in Settings / Spelling.");
}

// Rewrites visible in place. With the words Foo, bar, none, foo the groups become {Foo, foo} and
// {bar}, and visible ends as Foo, bar, none: one row for each word, then the findings without one.
void TfrmSpellCheck::GroupRows(std::vector<const TFinding*>& visible) {
    // Cleared even when grouping is off, because all three hold pointers belonging to the previous
    // list. PlacesOf then finds nothing and the rows read as plain findings. A file count left
    // behind could also be taken for that of a new group at the same address.
    FGroups.clear();
    FGroupOfRow.clear();
    FFileCounts.clear();
    if (!chbGroupByWord->isChecked()) return;
    // Words are folded once per spelling, not once per place: most places share one.
    std::unordered_map<std::string_view, size_t> groupOfSpelling;
    // These keys own their text because the folded word is made on the spot, while the views in
    // groupOfSpelling point into the findings, which outlive this call.
    std::unordered_map<std::string, size_t> groupOfFolded;
    std::vector<const TFinding*> others; // findings without a word keep their rows
    for (const TFinding* finding : visible) {
        if (finding->Word.empty()) {
            others.push_back(finding);
            continue;
        }
        auto spelling = groupOfSpelling.find(finding->Word);
        if (spelling == groupOfSpelling.end()) {
            // Offers the index the next group would get. A new word keeps it, and the emplace_back
            // below creates that group; a known word keeps its earlier index. With two groups
            // present, a new word gets 2. Indexes are used because FGroups may move its elements
            // as it grows.
            const auto folded = groupOfFolded.try_emplace(FoldCase(finding->Word), FGroups.size());
            if (folded.second) FGroups.emplace_back();
            spelling = groupOfSpelling.emplace(finding->Word, folded.first->second).first;
        }
        FGroups[spelling->second].push_back(finding);
    }
    // Most places first; equal counts keep the list's order.
    std::vector<const std::vector<const TFinding*>*> groups;
    // Pointers to the groups are taken only now that FGroups has its final size. They are sorted
    // in place of the groups themselves, and FGroupOfRow keeps them, so FGroups must stay
    // unchanged until the next rebuild.
    groups.reserve(FGroups.size());
    for (const auto& places : FGroups)
        groups.push_back(&places);
    // Sizes 3, 5, 3 become 5, 3, 3, with the two groups of 3 in the order in which their words
    // first appeared.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const auto* a, const auto* b) { return a->size() > b->size(); });
    // The pointers to the findings live on in FGroups and others, so the list can be emptied and
    // refilled.
    visible.clear();
    FGroupOfRow.reserve(groups.size());
    for (const auto* places : groups) {
        // The first place in list order stands for the word, and its address is the key by which
        // PlacesOf finds the group.
        visible.push_back(places->front());
        FGroupOfRow.emplace(places->front(), places);
    }
    // These have no entry in FGroupOfRow, so they are shown like ungrouped findings.
    visible.insert(visible.end(), others.begin(), others.end());
}

const std::vector<const TFinding*>* TfrmSpellCheck::PlacesOf(const TFinding& finding) const {
    // Looks up the address, not the content: only the very finding that stands for a row is found.
    // An equal copy or a later place of the same word gives null.
    const auto it = FGroupOfRow.find(&finding);
    return it == FGroupOfRow.end() ? nullptr : it->second;
}

std::optional<QString> TfrmSpellCheck::GroupCellText(const TFinding& finding, int column) const {
    // A word found once reads as its finding.
    const auto* places = PlacesOf(finding);
    // No value means the cell keeps the finding's own text, unlike the empty string returned for
    // the line column, which blanks it.
    if (!places || places->size() == 1) return std::nullopt;
    switch (column) {
    case TFindingsModel::colFile: {
        // Counted once per rebuild: the cell is asked again at every paint.
        auto [count, added] = FFileCounts.try_emplace(places, 0);
        if (added) {
            // Views suffice for counting distinct names, as the findings own the text and the set
            // is gone after this block. Seven places spread over three files give 3.
            std::unordered_set<std::string_view> files;
            for (const TFinding* place : *places)
                files.insert(place->FileName);
            count->second = static_cast<int>(files.size());
        }
        // When all places lie in one file, its name says more than "1 files" would.
        if (count->second == 1) return std::nullopt;
        return QString("%1 files").arg(count->second);
    }
    case TFindingsModel::colLine:
        // Places of one word have no common line number, so the cell stays blank.
        return QString();
    case TFindingsModel::colContext:
        return QString("%1 places").arg(places->size());
    default:
        return std::nullopt;
    }
}

void TfrmSpellCheck::ShowDetails(const TFinding& finding) {
    // A grouped row gets the heading with its count even when the word has one place. Rows without
    // a group, which includes every row while grouping is off, get the base class's details.
    if (const auto* places = PlacesOf(finding)) {
        AddDetailsLine("Unknown word \"" + finding.Word + "\": " + std::to_string(places->size()) +
                       (places->size() == 1 ? " place" : " places"));
    } else {
        TfrmCheckBase::ShowDetails(finding);
    }
    // Without a word there is nothing to suggest, and no places either, since GroupRows groups
    // only findings that have one.
    if (finding.Word.empty()) return;
    std::vector<std::string> suggestions;
    Checker().Suggest(finding.Word, suggestions);
    if (!suggestions.empty()) AddDetailsLine("Suggestions: " + SuggestionText(suggestions));
    if (const auto* places = PlacesOf(finding)) {
        // With 620 places this lists the first 500 and the line below says "... and 120 more";
        // with exactly 500 that line is left out.
        for (size_t i = 0; i < places->size() && i < maxListedPlaces; ++i) {
            const TFinding& place = *(*places)[i];
            AddDetailsLine(RelativeName(BaseDir(), place.FileName) + "(" +
                           std::to_string(place.Line) + "): " + place.Context);
        }
        if (places->size() > maxListedPlaces)
            AddDetailsLine("... and " + std::to_string(places->size() - maxListedPlaces) + " more");
    }
}

void TfrmSpellCheck::SetupPage() {
    miAddWord = new QAction("Add word to ignore list", this);
    miAddWord->setObjectName("miAddWord");
    miAddWordProject = new QAction("Add word to the project's word list", this);
    miAddWordProject->setObjectName("miAddWordProject");
    // The two actions go before the menu's first one, in this order. For an empty menu value(0)
    // gives null, and insertActions then appends them.
    pmFindings->insertActions(pmFindings->actions().value(0), {miAddWord, miAddWordProject});
    connect(miAddWord, &QAction::triggered, this, [this] { AddWordClick(false); });
    connect(miAddWordProject, &QAction::triggered, this, [this] { AddWordClick(true); });

    // GroupRows reads this box without a null test, so it has to exist before the list is first
    // built.
    chbGroupByWord = new QCheckBox("Group by word");
    chbGroupByWord->setObjectName("chbGroupByWord");
    chbGroupByWord->setToolTip("Each unknown word once, with the number of its places");
    AddToolControl(chbGroupByWord);
    connect(chbGroupByWord, &QCheckBox::toggled, this, &TfrmSpellCheck::RebuildList);
    // The function is called whenever a cell needs its text, so it reads the groups of the latest
    // rebuild and needs no new registration.
    Model().SetCellTexts(
        [this](const TFinding& finding, int column) { return GroupCellText(finding, column); });
}

void TfrmSpellCheck::UpdatePopupItems(const TFinding* finding) {
    // A row for many places has no one file to ignore.
    if (const auto* places = finding ? PlacesOf(*finding) : nullptr; places && places->size() > 1) {
        miIgnoreFile->setEnabled(false);
        miIgnoreFolder->menuAction()->setEnabled(false);
    }
    // finding may be null, in which case both actions are disabled.
    const bool hasWord = finding && !finding->Word.empty();
    miAddWord->setEnabled(hasWord);
    miAddWordProject->setEnabled(hasWord);
    if (hasWord) {
        // Doubled so that an ampersand in the word shows as typed.
        QString word = ToQ(finding->Word);
        word.replace('&', "&&");
        miAddWord->setText("Add \"" + word + "\" to ignore list");
        miAddWordProject->setText("Add \"" + word + "\" to the project's word list");
    } else {
        // Puts back the neutral texts, so that a disabled item does not go on naming the word of
        // an earlier selection.
        miAddWord->setText("Add word to ignore list");
        miAddWordProject->setText("Add word to the project's word list");
    }
}

void TfrmSpellCheck::AddWordClick(bool toProject) {
    const TFinding* finding = SelectedFinding();
    if (!finding || finding->Word.empty()) return;
    // A copy, so that the word stays usable whatever the calls below do to the list and its
    // findings.
    const std::string word = finding->Word;
    if (toProject) {
        // When the word does not get into the project file, the checker is not told either, so the
        // running program does not ignore a word the project lacks.
        if (!AddToProjectFile("spelling", "ignoreWords", word)) return;
        Checker().AddIgnoreWord(word);
        // Sent after the checker knows the word, so that receivers who refresh their lists already
        // see it ignored.
        emit OnIgnoreListChanged();
        return;
    }
    // The settings keep the word for later runs, while the checker needs it now; both must be
    // told.
    AppSettings().Group<TSpellSettings>().ignoreWords.push_back(word);
    Checker().AddIgnoreWord(word);
    // A failed save is reported but not undone: the word stays ignored in memory, and the list is
    // still rebuilt below.
    try {
        AppSettings().Save();
    } catch (const std::exception& error) {
        Dialogs().ShowError(this, "Settings", ToQ(error.what()));
    }
    RebuildList();
}

TSpellSettingsPage::TSpellSettingsPage(QWidget* parent) : TSettingsPage(parent) {
    auto* spelling = new QVBoxLayout(this);
    chbSpellEnabled = NewCheckBox(this, spelling, "chbSpellEnabled", "Check spelling");
    edLanguages = NewLabeled<QLineEdit>(
        this, spelling, "lblLanguages",
        "Dictionaries (files in dict folder, comma separated; a word must be known in any):",
        "edLanguages");
    lstDictionaries = NewLabeled<QListWidget>(
        this, spelling, "lblDictionaries",
        "Installed dictionaries (checked ones are used for every text; the system's are tried "
        "for texts in their language). To use one for every text, put its .aff and .dic pair in "
        "the dictionary folder:",
        "lstDictionaries");
    lstDictionaries->setMaximumHeight(80);
    // itemChanged also fires when code changes an item, not only on a click, which is why
    // FillDictionaries blocks the list's signals.
    connect(lstDictionaries, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* item) { DictionaryToggled(item); });
    chbSpellDetectLanguage = NewCheckBox(
        this, spelling, "chbSpellDetectLanguage",
        "Judge each text in the language of the dictionary that knows most of its words");
    auto* sources = new QHBoxLayout;
    spelling->addLayout(sources);
    chbSpellDfm = new QCheckBox("DFM texts", this);
    chbSpellDfm->setObjectName("chbSpellDfm");
    chbSpellComments = new QCheckBox("Source comments", this);
    chbSpellComments->setObjectName("chbSpellComments");
    chbSpellStrings = new QCheckBox("String literals", this);
    chbSpellStrings->setObjectName("chbSpellStrings");
    for (QCheckBox* box : {chbSpellDfm, chbSpellComments, chbSpellStrings})
        sources->addWidget(box);
    sources->addStretch();
    chbSpellSkipCode = NewCheckBox(this, spelling, "chbSpellSkipCode",
                                   "Skip comments that look like commented-out code");
    edDfmProps =
        NewLabeled<QLineEdit>(this, spelling, "lblDfmProps",
                              "DFM properties holding text (comma separated):", "edDfmProps");
    auto* words = new QHBoxLayout;
    spelling->addLayout(words);
    auto* lblMinLength = new QLabel("Minimum word length:", this);
    lblMinLength->setObjectName("lblMinLength");
    edMinLength = new QLineEdit(this);
    edMinLength->setObjectName("edMinLength");
    edMinLength->setMaximumWidth(60);
    lblMinLength->setBuddy(edMinLength);
    chbSpellSkipAllCaps = new QCheckBox("Skip ALL CAPS words", this);
    chbSpellSkipAllCaps->setObjectName("chbSpellSkipAllCaps");
    auto* lblCamelCase = new QLabel("MixedCase identifiers:", this);
    lblCamelCase->setObjectName("lblCamelCase");
    cbCamelCase = new QComboBox(this);
    cbCamelCase->setObjectName("cbCamelCase");
    // The position is what gets stored as camelCase, 0 for skipping and 1 for splitting, so the
    // order of these entries must match the meaning of the saved number.
    cbCamelCase->addItems({"Skip", "Split into words and check"});
    lblCamelCase->setBuddy(cbCamelCase);
    words->addWidget(lblMinLength);
    words->addWidget(edMinLength);
    words->addSpacing(12);
    words->addWidget(chbSpellSkipAllCaps);
    words->addStretch();
    auto* camel = new QHBoxLayout;
    spelling->addLayout(camel);
    camel->addWidget(lblCamelCase);
    camel->addWidget(cbCamelCase);
    camel->addStretch();
    memoIgnore = NewLabeled<QPlainTextEdit>(this, spelling, "lblIgnore",
                                            "Ignored words (one per line):", "memoIgnore");
    memoIgnore->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The list grows with the dialog; everything else keeps its height.
    spelling->setStretchFactor(memoIgnore, 1);
    // Keeps about six lines of the current font visible when the dialog is small.
    memoIgnore->setMinimumHeight(memoIgnore->fontMetrics().lineSpacing() * 6);
}

void TSpellSettingsPage::Load(const TAppSettings& settings) {
    const TSpellSettings& s = settings.Group<TSpellSettings>();
    chbSpellEnabled->setChecked(s.enabled);
    edLanguages->setText(ToQ(s.languages));
    // Takes the languages from the settings, not from the field filled just above, so the order of
    // the two calls does not matter.
    FillDictionaries(settings);
    chbSpellDetectLanguage->setChecked(s.detectLanguage);
    chbSpellDfm->setChecked(s.checkDfm);
    chbSpellComments->setChecked(s.checkComments);
    chbSpellStrings->setChecked(s.checkStrings);
    chbSpellSkipCode->setChecked(s.skipCodeLikeComments);
    edDfmProps->setText(ToQ(s.dfmProperties));
    edMinLength->setText(QString::number(s.minWordLength));
    chbSpellSkipAllCaps->setChecked(s.skipAllCaps);
    cbCamelCase->setCurrentIndex(s.camelCase);
    memoIgnore->setPlainText(JoinLines(s.ignoreWords));
}

void TSpellSettingsPage::Store(TAppSettings& settings) const {
    TSpellSettings& s = settings.Group<TSpellSettings>();
    s.enabled = chbSpellEnabled->isChecked();
    s.languages = TrimmedText(edLanguages);
    s.detectLanguage = chbSpellDetectLanguage->isChecked();
    s.checkDfm = chbSpellDfm->isChecked();
    s.checkComments = chbSpellComments->isChecked();
    s.checkStrings = chbSpellStrings->isChecked();
    s.skipCodeLikeComments = chbSpellSkipCode->isChecked();
    s.dfmProperties = TrimmedText(edDfmProps);
    // Passes the present value as the fallback, so that text which is not a number leaves the
    // minimum length as it was.
    s.minWordLength = IntegerOr(edMinLength, s.minWordLength);
    s.skipAllCaps = chbSpellSkipAllCaps->isChecked();
    s.camelCase = cbCamelCase->currentIndex();
    s.ignoreWords = SplitLines(memoIgnore);
    // Has to come last, since it works on the values just taken from the controls, such as a typed
    // minimum length.
    s.Clamp();
}

void TSpellSettingsPage::FillDictionaries(const TAppSettings& settings) {
    const TSpellSettings& s = settings.Group<TSpellSettings>();
    const std::string& system = s.systemDictionaryFolder;
    // Blanks are removed before splitting, so that "en_US, de_DE" gives de_DE without a leading
    // blank; with one it would not equal the entry's language below.
    const std::vector<std::string> languages = SplitCommaText(RemoveChar(s.languages, ' '));
    // Holds until the method returns. Without it, setting data and check states here would run
    // DictionaryToggled, which would rewrite the languages field while it is only being loaded.
    const QSignalBlocker blocker(lstDictionaries);
    lstDictionaries->clear();
    for (const TDictionaryEntry& entry : FindDictionaries({DictionaryFolder(), system})) {
        // An empty system folder setting marks no entry as a system one, whatever folder the entry
        // names.
        const bool fromSystem = !system.empty() && entry.Folder == system;
        auto* item = new QListWidgetItem(
            ToQ(entry.Language + (fromSystem ? "  (" + system + ")" : "")), lstDictionaries);
        // The visible text may carry the folder as well, so the bare language is kept here for
        // DictionaryToggled to read.
        item->setData(Qt::UserRole, ToQ(entry.Language));
        // System pairs only serve the language choice until copied to the dictionary folder.
        if (fromSystem) item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        const bool used =
            std::find(languages.begin(), languages.end(), entry.Language) != languages.end();
        // A system entry gets no check state at all, so it is shown without a box instead of with
        // an empty one.
        if (!fromSystem) item->setCheckState(used ? Qt::Checked : Qt::Unchecked);
    }
}

void TSpellSettingsPage::DictionaryToggled(QListWidgetItem* item) {
    const std::string language = FromQ(item->data(Qt::UserRole).toString());
    // Starts from the field, not from the stored settings, so that languages typed but not yet
    // confirmed survive the click. Nothing is stored until Store reads the field.
    std::vector<std::string> languages = SplitCommaText(RemoveChar(TrimmedText(edLanguages), ' '));
    // Removes each occurrence first, so that checking never leaves a duplicate. From "en,de,en",
    // checking en gives "de,en" and unchecking it gives "de".
    languages.erase(std::remove(languages.begin(), languages.end(), language), languages.end());
    if (item->checkState() == Qt::Checked) languages.push_back(language);
    std::string text;
    for (const std::string& entry : languages)
        text += (text.empty() ? "" : ",") + entry;
    edLanguages->setText(ToQ(text));
}

} // namespace orvane
