/*
 * Fills one form for two screens, creating a club or editing the player's own, and sends the
 * result to the server. OnEnable picks the mode from the hub's selected item and fills the form
 * empty, from the cached club header or from a server reply. The button handlers change the form's
 * widgets, clubState and clubImageName, which RecordToSend gathers into one record. Both send
 * buttons go through SendRecord, and waiting_ blocks a second request until OnCreated or OnEdited
 * has the answer. Those two handlers update the shared ClubData only after the request has
 * succeeded.
 */
#include "game/social/CreateClubPanel.h"

#include <charconv>

#include "engine/app/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/TextSplit.h"
#include "engine/core/Utf16.h"
#include "engine/scene/Prefabs.h"
#include "game/core/StaticValues.h"
#include "game/economy/MenuServices.h"
#include "game/economy/PurchaseManager.h"
#include "game/net/InternetTaskExecuter.h"
#include "game/social/ClubData.h"
#include "game/social/ClubLogos.h"
#include "game/social/ClubMenu.h"
#include "game/social/ClubPictureManager.h"

namespace {

using State = ClubHeaderData::ClubState;

// Each of these code points fits in one UTF-16 unit, so a unit can be tested alone. The range
// ending at U+200A leaves out the zero-width space U+200B.
bool WhiteSpace(char16_t c) {
    return c == ' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Works on single UTF-16 units. Both halves of a surrogate pair fail every test, so an emoji is
// removed whole and no lone half is left behind.
bool Kept(char16_t c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || WhiteSpace(c)) return true;
    switch (c) {
        case '!': case '"': case '$': case '%': case '&': case '\'': case '(': case ')': case '+': case '_':
        case '.': case '{': case '}': case '`': case '<': case '>': case '?': case '[':
            return true;
        default:
            return false;
    }
}

// Text of nothing but white space gives an empty string: from reaches to, and the second loop does
// not run.
std::u16string Trim(const std::u16string& s) {
    std::size_t from = 0, to = s.size();
    while (from < to && WhiteSpace(s[from])) ++from;
    while (to > from && WhiteSpace(s[to - 1])) --to;
    return s.substr(from, to - from);
}

ClubMenu* Hub() { return ClubMenu::instance().get(); }

// The whole text must be a number: "12" gives 12, while "", "12a", "+5" and a value too big for
// int all give 0.
int ParseInt(const std::string& text) {
    int n = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, n);
    return ec == std::errc{} && ptr == end ? n : 0;
}

}  // namespace

std::string CreateClubPanel::FilterClubName(const std::string& text) {
    std::u16string units = engine::ToUtf16(text);
    // Runs from the end so that an erase does not shift the units still to be tested. "Ace-Club#1"
    // becomes "AceClub1".
    for (std::size_t i = units.size(); i-- > 0;)
        if (!Kept(units[i])) units.erase(i, 1);
    return engine::ToUtf8(units);
}

// Counts UTF-16 units rather than UTF-8 bytes. Callers trim first, otherwise spaces at the ends
// would count towards the four needed.
bool CreateClubPanel::CanSendName(const std::string& trimmed) { return engine::ToUtf16(trimmed).size() > 3; }

// Keeps a button and its cover opposite: the cover shows exactly while the button cannot be
// pressed. Changing one without the other would let them disagree.
void CreateClubPanel::Pressable(const engine::Ref<engine::Button>& button, const engine::Ref<engine::GameObject>& cover,
                                bool pressable) {
    if (button) button->setInteractable(pressable);
    MenuServices::SetActive(cover, !pressable);
}

void CreateClubPanel::OnEnable() {
    ClubMenu* hub = Hub();
    const bool editing = hub != nullptr && hub->selectedItem == ClubMenu::ClubItem::editClub;
    MenuServices::SetActive(btnCreateClub ? btnCreateClub->gameObject() : nullptr, !editing);
    MenuServices::SetActive(btnEditClub ? btnEditClub->gameObject() : nullptr, editing);
    MenuServices::SetActive(clubLogoPack, false);
    if (!editing) {
        EmptyForm();
        return;
    }
    const ClubHeaderData& own = ClubData::state().clubHeader;
    // A cached header with a name is enough to fill the form at once; an empty name means the
    // club's data has yet to be fetched.
    if (!own.clubName.empty()) {
        clubData = own;
        FillForm(clubData);
        return;
    }
    InternetTaskExecuter* net = InternetTaskExecuter::instance().get();
    if (net == nullptr) {
        if (hub) hub->SetActive_CannotConnectPanel(true);
        return;
    }
    if (hub) hub->SetActive_WaitPanel(true);
    // The callback holds a reference and tests it, because the reply may come when the panel no
    // longer exists.
    engine::Ref<CreateClubPanel> self(this);
    net->GetClubInfo(ClubData::clubId(), [self](const NetResponse<std::string>& r) {
        if (self) self->OnClubInfo(r);
    });
}

// Takes down the wait panel that OnEnable or SendRecord may have raised, so leaving the form early
// does not leave it over the hub.
void CreateClubPanel::OnDisable() {
    if (ClubMenu* hub = Hub()) hub->SetActive_WaitPanel(false);
}

void CreateClubPanel::OnClubInfo(const NetResponse<std::string>& response) {
    ClubMenu* hub = Hub();
    if (hub) hub->SetActive_WaitPanel(false);
    // The player may have left the form before the reply came. The wait panel is lowered first, so
    // that happens in either case.
    if (!gameObject()->activeInHierarchy()) return;
    ClubHeaderData record;
    // The club's own record is the part before the first '#'. With no '#' in the body, find gives
    // npos and the whole body is taken.
    const std::string header = response.Body.substr(0, response.Body.find('#'));
    if (!response.Successful || !record.LoadData(header)) {
        if (!response.Successful) engine::Debug::LogWarning("club form: the club's data did not come");
        else engine::Debug::LogWarning("club form: the club's data does not read");
        if (hub) hub->SetActive_CannotConnectPanel(true);
        return;
    }
    // Cached so that the next opening of the edit form needs no request.
    ClubData::state().clubHeader = record;
    clubData = record;
    FillForm(record);
}

// Sets every widget afresh, since the same panel may still hold values from an earlier edit.
void CreateClubPanel::EmptyForm() {
    if (txtClubName) txtClubName->SetTextWithoutNotify("");
    if (txtDescription) txtDescription->SetTextWithoutNotify("");
    MenuServices::SetText(txtDescriptionText, "");
    MenuServices::SetText(txtMinLevel, "1");
    // The form starts at level 1, so up is open only to a player above level 1, and down is
    // closed.
    Pressable(btnLevelUp, levelUpDeactiver, StaticValues::level > 1);
    Pressable(btnLevelDown, levelDownDeactiver, false);
    // Must come before ShowState, which writes clubState into clubData. It also drops the member
    // count of a club edited earlier, which RecordToSend would otherwise pass on.
    clubData = ClubHeaderData();
    clubState = State::Public;
    ShowState();
    Pressable(btnPublicJoin, publicJoinDiactiver, false);
    Pressable(btnPrivateJoin, privateJoinDiactiver, true);
    const int logo = engine::Random::Range(0, kMaxRandomLogo + 1);
    clubImageName = ClubLogos::LogoName(logo);
    ShowLogo(clubImageName);
    ClubPictureManager::state().defaultLogoName = clubImageName;
    // Nothing typed yet: nothing to send.
    Pressable(btnCreateClub, createClubDeactiver, false);
    Pressable(btnEditClub, editClubDeactiver, false);
}

// Sets the texts without notifying, then derives each button's state from the record. For a player
// of level 5, a club with minimum level 5 gets down open and up closed.
void CreateClubPanel::FillForm(const ClubHeaderData& record) {
    if (txtClubName) txtClubName->SetTextWithoutNotify(record.clubName);
    if (txtDescription) txtDescription->SetTextWithoutNotify(record.clubDescription);
    MenuServices::SetText(txtDescriptionText, record.clubDescription);
    MenuServices::SetText(txtMinLevel, std::to_string(record.minLevel));
    Pressable(btnLevelDown, levelDownDeactiver, record.minLevel > 1);
    Pressable(btnLevelUp, levelUpDeactiver, record.minLevel < StaticValues::level);
    clubState = record.clubState;
    ShowState();
    Pressable(btnPublicJoin, publicJoinDiactiver, clubState != State::Public);
    Pressable(btnPrivateJoin, privateJoinDiactiver, clubState != State::Closed);
    clubImageName = ClubLogos::LogoName(record.clubLogoId);
    ShowLogo(clubImageName);
    ClubPictureManager::state().defaultLogoName = clubImageName;
    // Both send buttons are set alike, though OnEnable shows just one of them.
    const bool sendable = CanSendName(record.clubName);
    Pressable(btnCreateClub, createClubDeactiver, sendable);
    Pressable(btnEditClub, editClubDeactiver, sendable);
}

// Copies clubState into clubData as well as showing its name, so it has to run after each change
// of clubState.
void CreateClubPanel::ShowState() {
    clubData.clubState = clubState;
    MenuServices::SetText(txtJoinType, ClubHeaderData::GetClubStateName(static_cast<int>(clubState)));
}

void CreateClubPanel::ShowLogo(const std::string& name) {
    if (imgClubImg) imgClubImg->sprite = ClubLogos::Find(name);
}

// The label itself holds the chosen level; there is no separate field. A missing label counts as
// 1, and a text that is no number as 0.
int CreateClubPanel::ShownLevel() const { return txtMinLevel ? ParseInt(txtMinLevel->text()) : 1; }

// ---- the form's buttons -------------------------------------------------------------------------

void CreateClubPanel::btnPrivate_Click() {
    MenuServices::PlayClick1();
    if (clubState == State::Closed) return;
    // The join types form a row: Public, Private, Closed. This button moves one place towards
    // Closed and btnPublic_Click one place back, so going from Public to Closed takes two presses.
    clubState = clubState == State::Public ? State::Private : State::Closed;
    if (clubState == State::Closed) Pressable(btnPrivateJoin, privateJoinDiactiver, false);
    // After a step towards Closed there is at least one step back, so the other button opens.
    Pressable(btnPublicJoin, publicJoinDiactiver, true);
    ShowState();
}

void CreateClubPanel::btnPublic_Click() {
    MenuServices::PlayClick1();
    if (clubState == State::Public) return;
    clubState = clubState == State::Closed ? State::Private : State::Public;
    if (clubState == State::Public) Pressable(btnPublicJoin, publicJoinDiactiver, false);
    Pressable(btnPrivateJoin, privateJoinDiactiver, true);
    ShowState();
}

void CreateClubPanel::btnLevelUp_Click() {
    MenuServices::PlayClick1();
    const int n = ShownLevel();
    if (n >= StaticValues::level) return;
    Pressable(btnLevelDown, levelDownDeactiver, true);
    // Closes the button on reaching the player's own level: at level 5, going from 4 to 5 closes
    // it.
    if (n + 1 >= StaticValues::level) Pressable(btnLevelUp, levelUpDeactiver, false);
    MenuServices::SetText(txtMinLevel, std::to_string(n + 1));
}

void CreateClubPanel::btnLevelDown_Click() {
    MenuServices::PlayClick1();
    const int n = ShownLevel();
    // Going from 2 to 1 reaches the lowest level, so the button closes on that press.
    if (n <= 2) Pressable(btnLevelDown, levelDownDeactiver, false);
    // Tests the level before the step. For a player of level 5, going from 5 to 4 opens up again,
    // while a club set at 6 drops to 5 and up stays closed.
    if (StaticValues::level >= n) Pressable(btnLevelUp, levelUpDeactiver, true);
    if (n >= 2) MenuServices::SetText(txtMinLevel, std::to_string(n - 1));
}

void CreateClubPanel::btnChangeLogo_Click() {
    MenuServices::PlayClick1();
    // Set before the pack is activated, so that code run on activation already finds the form's
    // present logo.
    ClubPictureManager::state().defaultLogoName = clubImageName;
    MenuServices::SetActive(clubLogoPack, true);
}

void CreateClubPanel::btnCloseClubLogo_Click() {
    MenuServices::PlayClick1();
    MenuServices::SetActive(clubLogoPack, false);
}

void CreateClubPanel::btnSubmitLogo_Click() {
    MenuServices::PlayClick1();
    const std::string chosen = cpm ? cpm->GetSelectedPictureName() : "";
    ClubPictureManager::state().defaultLogoName.clear();
    MenuServices::SetActive(clubLogoPack, false);
    // With no picture chosen the form keeps the logo it had.
    if (chosen.empty()) return;
    clubImageName = chosen;
    ShowLogo(clubImageName);
}

void CreateClubPanel::txtClubName_ValueChange() {
    if (!txtClubName) return;
    const std::string kept = FilterClubName(txtClubName->text());
    // Written back only when something was removed. If this runs the handler again, the second
    // pass finds nothing to remove and the chain ends.
    if (kept != txtClubName->text()) txtClubName->setText(kept);
}

void CreateClubPanel::txtClubName_ChangeFinished() {
    if (!txtClubName) return;
    // Trimming waits until editing is finished; done at each change it would remove the space
    // typed between two words.
    const std::string kept = engine::ToUtf8(Trim(engine::ToUtf16(FilterClubName(txtClubName->text()))));
    if (kept != txtClubName->text()) txtClubName->SetTextWithoutNotify(kept);
    const bool sendable = CanSendName(kept);
    Pressable(btnCreateClub, createClubDeactiver, sendable);
    Pressable(btnEditClub, editClubDeactiver, sendable);
}

void CreateClubPanel::OnTxtDescriptionValueChanged() {
    MenuServices::SetText(txtDescriptionText, txtDescription ? txtDescription->text() : "");
}

// Reads the widgets afresh and filters the name again, so the record does not depend on the name
// handlers having run.
ClubHeaderData CreateClubPanel::RecordToSend() const {
    ClubHeaderData r;
    if (ClubData::HasClub()) {
        r.clubId = ClubData::clubId();
        r.clubStringId = ClubData::clubStringId();
    }
    r.clubName = txtClubName ? engine::ToUtf8(Trim(engine::ToUtf16(FilterClubName(txtClubName->text())))) : "";
    r.clubDescription = txtDescription ? txtDescription->text() : "";
    // The logo's number follows the last underscore: "CLUB PICS_42" gives 42. A name without one,
    // such as an empty name, gives 0.
    const auto mark = clubImageName.rfind('_');
    r.clubLogoId = mark == std::string::npos ? 0 : ParseInt(clubImageName.substr(mark + 1));
    r.clubState = clubState;
    r.minLevel = ShownLevel();
    // The form has no widget for the member count, so it is carried over from the record that
    // filled it.
    r.userNumber = clubData.userNumber;
    return r;
}

void CreateClubPanel::btnCreateClub_Click() {
    MenuServices::PlayClick1();
    if (waiting_) return;
    // Asks for the price without spending it, so a failed request costs nothing. Exactly 10 coins
    // are enough.
    if (StaticValues::goldCoinNo < kClubPrice) {
        engine::Prefabs::Instantiate(noCoinWindow);
        return;
    }
    SendRecord(&InternetTaskExecuter::CreateClub, &CreateClubPanel::OnCreated);
}

void CreateClubPanel::SendRecord(void (InternetTaskExecuter::*request)(const ClubHeaderData&, NetCallback),
                                 void (CreateClubPanel::*onReply)(const ClubHeaderData&,
                                                                  const NetResponse<std::string>&)) {
    const ClubHeaderData sent = RecordToSend();
    // Checked here as well because the buttons' state dates from the last finished edit, while the
    // record holds the text as it is now.
    if (!CanSendName(sent.clubName)) return;
    InternetTaskExecuter* net = InternetTaskExecuter::instance().get();
    ClubMenu* hub = Hub();
    if (net == nullptr) {
        if (hub) hub->SetActive_CannotConnectPanel(false);
        return;
    }
    if (hub) hub->SetActive_WaitPanel(true);
    // Set before the request goes out, so that a reply delivered at once would still be the last
    // to write it.
    waiting_ = true;
    // The callback takes its own copy of the sent record, so the reply handler stores what the
    // server received even if the form has changed meanwhile.
    engine::Ref<CreateClubPanel> self(this);
    (net->*request)(sent, [self, sent, onReply](const NetResponse<std::string>& r) {
        if (self) (self.get()->*onReply)(sent, r);
    });
}

// Expects the body to be two ids parted by a comma, the club id and the string id. Another number
// of parts, an empty id or a club id of "0" counts as failure, and no coins are spent.
void CreateClubPanel::OnCreated(const ClubHeaderData& sent, const NetResponse<std::string>& response) {
    waiting_ = false;
    ClubMenu* hub = Hub();
    if (hub) hub->SetActive_WaitPanel(false);
    const std::vector<std::string> ids = engine::SplitText(response.Body, ',');
    if (!response.Successful || ids.size() != 2 || ids[0].empty() || ids[0] == "0" || ids[1].empty()) {
        if (response.Successful) engine::Debug::LogWarning("club creation: the reply does not read");
        if (hub) hub->SetActive_CannotConnectPanel(false);
        return;
    }
    // The club is the player's once it is paid for.
    if (!PurchaseManager::CreateClub(kClubPrice)) {
        engine::Debug::LogWarning("club creation: the price could not be paid");
        engine::Prefabs::Instantiate(noCoinWindow);
        return;
    }
    MenuServices::RefreshTopMenu();
    // The sent record lacks the ids the server has just given, so they are filled in before it
    // becomes the player's club header.
    ClubHeaderData made = sent;
    made.clubId = ids[0];
    made.clubStringId = ids[1];
    ClubData::state().clubHeader = made;
    ClubData::state().role = ClubData::UserRole::creator;
    if (hub) hub->SetActiveItemAfterLogin();
}

// Differs from creating in that no coins are checked or spent.
void CreateClubPanel::btnEditClub_Click() {
    MenuServices::PlayClick1();
    if (waiting_) return;
    SendRecord(&InternetTaskExecuter::EditClub, &CreateClubPanel::OnEdited);
}

void CreateClubPanel::OnEdited(const ClubHeaderData& sent, const NetResponse<std::string>& response) {
    waiting_ = false;
    ClubMenu* hub = Hub();
    if (hub) hub->SetActive_WaitPanel(false);
    // An edit counts as done only when the body is exactly "OK"; otherwise the cached header keeps
    // its old values.
    if (!response.Successful || response.Body != "OK") {
        if (hub) hub->SetActive_CannotConnectPanel(false);
        return;
    }
    // Cached before the club page is shown, so the hub and the next edit find the new values.
    ClubData::state().clubHeader = sent;
    if (hub) hub->ShowClubInfo(ClubData::clubId());
}
