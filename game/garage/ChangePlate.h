#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/ItemPrice.h"
#include "game/garage/CustomizeManager.h"
#include "game/ui/PersianText.h"

// The number plate editor (scene "CustomizePlateMenu"): the typed text is filtered and
// previewed on the car's plates; a text other than the stored one shows its gold price, and
// buying stores it. Leaving drops a text that was not bought.
class ChangePlate : public CustomizeManager {
    ENGINE_COMPONENT(ChangePlate)
public:
    int boughtPlateNumber = 0;
    ItemPrice buyPlateCost;
    std::string noCoinWindow = "NoCoinsWindow";
    engine::Ref<engine::GameObject> buyPlate;
    engine::Ref<engine::InputField> plateText;
    engine::Ref<PersianText> txtDescription;
    // The description's text; "X" stands for the gold price.
    std::string descriptionTemplate;
    engine::Ref<engine::Text> txtChangeCost;
    std::string defaultPlateText;
    std::string supportedChar;
    bool valueSeted = false;

    int GetBoughtItemNumber() override { return boughtPlateNumber; }
    void ResetBoughtItemNumber() override { boughtPlateNumber = 0; }

    void Awake() override;
    void Start() override { StartCoroutine(StartRoutine()); }
    void btnChangePlate();
    void Plate_ValueChanged(const std::string& text);
    void Plate_ChangeFinished(const std::string& text);
    void BuyPlateBtn_Clicked();
    void CloseWindow();
    static bool IsAlphabet(const std::string& text);
    bool ChechChar(char c) const;

    // A plate keeps its text up to the first character that is not a blank, an ASCII letter or
    // digit, or one of ! " # $ % & ' ( ) * + _ . { } ~ ` < > ? [ (everything from it on is cut).
    static std::string FilterPlate(const std::string& text);

private:
    engine::Routine StartRoutine();
    // Filters the input, previews the text on the model; true when it was changed.
    std::string Apply(const std::string& text);
};
