#pragma once
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/data/DbValue.h"

class Car;
class CameraRotate;
class CameraManager;
class GameSoundController;

// The small steps every customisation screen takes: its sounds and click blocks, the car it
// customises and the model on show, the price texts, and reading the cells of a part row.
class CustomizeTools {
public:
    static void Click1();
    static void Click2();
    static GameSoundController* Sounds();
    static void Block(float seconds);
    static void Show(const engine::Ref<engine::GameObject>& go, bool shown);
    static void SetText(const engine::Ref<engine::Text>& t, const std::string& text);
    // Whole numbers with group separators ("N0").
    static std::string N0(int value);

    // The record of the car on show and its model; null when there is none.
    static Car* SelectedCar();
    static engine::GameObject* SelectedModel();
    static CameraRotate* Orbit();
    static CameraManager* Cameras();
    // Refreshes the balances bar when it is there.
    static void RefreshTopMenu();
    // Queues a window template (prefab name) with the window queue, or shows it at once.
    static void QueueWindow(const std::string& prefab);
    static void Instantiate(const std::string& prefab);

    // Cells of a part row: a plain whole number, a scrambled text, a scrambled flag or number.
    static std::optional<int> PlainInt(const DbRow& row, std::size_t i);
    static std::optional<std::string> Clear(const DbRow& row, std::size_t i);
    static std::optional<bool> ClearBool(const DbRow& row, std::size_t i);
    static std::optional<int> ClearInt(const DbRow& row, std::size_t i);
    // The colour row's red, green and blue cells (0..255), or nothing for a missing or damaged row.
    static std::optional<engine::Color> ColorRow(int colorId);
};
