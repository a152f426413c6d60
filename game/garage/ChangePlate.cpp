/*
 * Filters and previews a car's plate text while it is typed, then sells it for gold. Each edit
 * goes through Apply, which writes the filtered text into the selected car and onto its model
 * before anything is paid. Finishing with a text other than defaultPlateText opens the offer, and
 * the buy button pays, stores the text and closes. CloseWindow reloads the car before drawing its
 * plate again, because the preview has already changed the car in memory.
 */
#include "game/garage/ChangePlate.h"

#include <cctype>

#include "engine/app/Debug.h"
#include "engine/scene/SceneManager.h"
#include "game/core/Car.h"
#include "game/core/GameManager.h"
#include "game/core/SceneManagerPro.h"
#include "game/core/SharedMenuData.h"
#include "game/data/ExecDbQuery.h"
#include "game/economy/CostManager.h"
#include "game/economy/PurchaseManager.h"
#include "game/garage/CameraManager.h"
#include "game/garage/CustomizeTools.h"
#include "game/ui/GameSoundController.h"
#include "game/world/CarAssembly.h"

using T = CustomizeTools;

namespace {
bool Admitted(unsigned char c) {
    // isalnum follows the C locale and may accept bytes from 0x80 up, so the range test turns
    // those down; the bytes of a multi-byte UTF-8 letter never pass.
    if (c == ' ' || std::isalnum(c)) return c < 0x80;
    if (c >= '!' && c <= '+') return true;  // ! " # $ % & ' ( ) * +
    for (char s : std::string("_.{}~`<>?["))
        if (c == static_cast<unsigned char>(s)) return true;
    return false;
}

void Replace(std::string& text, const std::string& what, const std::string& with) {
    // The search resumes behind the inserted text, so a replacement that itself contains `what` is
    // not replaced again. `what` must not be empty: an empty string matches at every position and
    // the loop would not end.
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

ItemPrice PlatePrice(const Car& car) {
    if (CostManager* costs = GameManager::state().costManager.get())
        return costs->GetPlateCost(car.carClass);
    return {};
}
}  // namespace

std::string ChangePlate::FilterPlate(const std::string& text) {
    std::string kept = text;
    // erase with only a position removes everything from there to the end, so walking backwards
    // leaves the cut at the first refused character: "12-3-4" becomes "12-3" and then "12".
    for (std::size_t i = kept.size(); i-- > 0;)
        if (!Admitted(static_cast<unsigned char>(kept[i]))) kept.erase(i);
    return kept;
}

bool ChangePlate::IsAlphabet(const std::string& text) {
    if (text.empty()) return false;
    for (unsigned char c : text)
        if (c >= 0x80 || !std::isalpha(c)) return false;
    return true;
}

bool ChangePlate::ChechChar(char c) const {
    const auto u = static_cast<unsigned char>(c);
    // supportedChar is a separate list from the one in Admitted; FilterPlate does not consult it.
    return (u < 0x80 && std::isalnum(u)) || supportedChar.find(c) != std::string::npos;
}

void ChangePlate::Awake() {
    SharedMenuData::state().menuName = "CustomizePlateMenu";
    Car* car = T::SelectedCar();
    if (!car) return;
    buyPlateCost = PlatePrice(*car);
    defaultPlateText = car->carPlate;
    if (plateText) plateText->SetTextWithoutNotify(car->carPlate);
}

engine::Routine ChangePlate::StartRoutine() {
    co_await engine::WaitForSeconds{2};
    if (plateText) plateText->gameObject()->SetActive(true);
    // The field gets one frame as an active object before btnChangePlate asks it for the input
    // focus.
    co_await engine::NextFrame{};
    btnChangePlate();
}

void ChangePlate::btnChangePlate() {
    if (plateText) plateText->ActivateInputField();
}

std::string ChangePlate::Apply(const std::string& text) {
    const std::string kept = FilterPlate(text);
    // The field is corrected without a notification, so the correction does not come back through
    // Plate_ValueChanged.
    if (kept != text && plateText) plateText->SetTextWithoutNotify(kept);
    if (Car* car = T::SelectedCar()) {
        car->carPlate = kept;
        if (engine::GameObject* model = T::SelectedModel())
            CarAssembly::SetPlate(*car, model, false);
    }
    return kept;
}

void ChangePlate::Plate_ValueChanged(const std::string& text) { Apply(text); }

void ChangePlate::Plate_ChangeFinished(const std::string& text) {
    const std::string kept = Apply(text);
    // The filtered text is what counts: "AB-1" typed over a stored "AB" filters back to "AB" and
    // opens no offer.
    if (kept == defaultPlateText) return;
    if (plateText) plateText->gameObject()->SetActive(false);
    std::string description = descriptionTemplate;
    Replace(description, "X", std::to_string(buyPlateCost.goldCost));
    if (txtDescription) txtDescription->SetPersianText(description);
    T::SetText(txtChangeCost, "\xC3\x97" + std::to_string(buyPlateCost.goldCost));
    T::Show(buyPlate, true);
}

void ChangePlate::BuyPlateBtn_Clicked() {
    Car* car = T::SelectedCar();
    if (car) {
        buyPlateCost = PlatePrice(*car);
        if (PurchaseManager::BuyPlate(buyPlateCost.goldCost, PurchaseManager::BuyType::goldCoin)) {
            ++boughtPlateNumber;
            const std::string text = plateText ? FilterPlate(plateText->text()) : car->carPlate;
            try {
                ExecDbQuery::SubmitPlate(text, car->id);
                car->carPlate = text;
            } catch (const std::exception& e) {
                engine::Debug::LogError(std::string("customisation: the plate cannot be stored: ") +
                                        e.what());
            }
            if (GameSoundController* s = T::Sounds()) s->PlayPerfectShift();
            T::RefreshTopMenu();
        } else {
            T::QueueWindow(noCoinWindow);
        }
    }
    // Reached after a purchase, after a refused one and without a selected car, so the editor
    // closes on each of these paths.
    CloseWindow();
}

void ChangePlate::CloseWindow() {
    engine::GameObject* model = T::SelectedModel();
    if (CameraManager* cameras = T::Cameras()) {
        if (model)
            cameras->SetCameraPosition("CustomizeMenu", model->transform().position(), false);
        else
            cameras->SetCameraPosition("CustomizeMenu", false);
    }
    SceneManagerPro::LoadSceneAsync("CustomizeMenu", engine::LoadSceneMode::Additive);
    SceneManagerPro::UnloadScene("CustomizePlateMenu");
    if (Car* car = T::SelectedCar()) {
        try {
            // The reload has to come before SetPlate below, otherwise the model would be drawn
            // with the previewed text still held in carPlate.
            car->LoadCar(true);
        } catch (const std::exception& e) {
            engine::Debug::LogError(std::string("customisation: the car cannot be reloaded: ") +
                                    e.what());
        }
        if (model) CarAssembly::SetPlate(*car, model, false);
    }
}
