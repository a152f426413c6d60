#pragma once
// The garage with what the customisation screens need: the colour table, each car's rim,
// spoiler and decal rows as the packaged data has them, the price tables, balances, and
// helpers to open a screen and to read the rows back.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/scene/Prefabs.h"
#include "game/core/Car.h"
#include "game/core/GameManager.h"
#include "game/core/StaticValues.h"
#include "game/data/ExecDbQuery.h"
#include "game/data/Security.h"
#include "game/economy/CostManager.h"
#include "game/garage/MainMenu.h"
#include "tests/support/GarageFixture.h"

class CustomizeFixture : public GarageFixture {
protected:
    void SetUp() override {
        GarageFixture::SetUp();
        using testdb::Plain;
        // Colours: id, red, green, blue, order.
        const int colours[][4] = {{1, 10, 10, 12},     {3, 255, 51, 0}, {7, 40, 200, 40},
                                  {10, 200, 200, 200}, {14, 0, 0, 102}, {20, 30, 60, 250}};
        long long order = 1;
        for (auto& c : colours)
            db->Insert("C", {static_cast<long long>(c[0]), Plain(std::to_string(c[1]).c_str()),
                             Plain(std::to_string(c[2]).c_str()),
                             Plain(std::to_string(c[3]).c_str()), order++});
        // Car 1 (Pride Hatch, class C) has rims 1..3, spoilers 1..2 and decals none, Decal1
        // (colourable) and Decal2 (not); the fixture gave it the stock rows with ids 1.
        db->Insert("E", {10LL, 1LL, 0LL, Plain("Pride Hatch Tire2"), Plain("-"), Plain("false"),
                         Plain("false")});
        db->Insert("E", {11LL, 1LL, 20LL, Plain("Pride Hatch Tire3"), Plain("-"), Plain("true"),
                         Plain("false")});
        db->Insert("F", {10LL, 1LL, 3LL, Plain("Pride Hatch Spoiler2"), Plain("-"), Plain("false"),
                         Plain("false")});
        db->Insert("D", {10LL, 1LL, 7LL, Plain("Decal1"), Plain("-"), Plain("false"),
                         Plain("false"), Plain("True"), Plain("5")});
        db->Insert("D", {11LL, 1LL, 3LL, Plain("Decal2"), Plain("-"), Plain("false"),
                         Plain("false"), Plain("False"), Plain("5")});
        engine::GameObject* prices = engine::GameObject::Create("CostManager");
        engine::Object::DontDestroyOnLoad(prices);
        costs = prices->AddComponent<CostManager>();
        costs->rimCost = {{"Tire1", 0, 0}, {"Tire2", 1500, 0}, {"Tire3", 2200, 12}};
        costs->spoilerCost = {{"Spoiler1", 0, 0}, {"Spoiler2", 1800, 10}};
        costs->decalCost = {{"none", 0, 0}, {"Decal1", 0, 5}, {"Decal2", 1000, 0}};
        costs->IntriorCost = {{"IntriorColorCost", 1200, 0}};
        costs->suspentionCost = {{"SuspentionCost", 2000, 12}};
        costs->plateCost = {{"PlateCost", 2500, 15}};
        costs->itemPriceFactors = {{"C", 1, 1}, {"S", 2, 2}};
        GameManager::state().costManager = costs;
        Balances(10000, 100);
    }

    void Balances(int silver, int gold) {
        StaticValues::UpdateData("l1", std::to_string(silver));
        StaticValues::UpdateData("l2", std::to_string(gold));
        StaticValues::LoadData();
        CoinManager::InitDelegates();
    }

    // From the main menu into the category menu, as the player does.
    void OpenCustomize() {
        OpenGarage();
        ASSERT_TRUE(WaitFor([] { return MainMenu::instance().get() != nullptr; }, 1));
        Advance(0.5);
        Click("MainMenu/Panels/DownMenu/btnCustomizeMenu");
        ASSERT_TRUE(WaitFor(
            [this] { return SceneOpen("CustomizeMenu") && SceneOpen("CustomizeTopMenu"); }, 2));
        Advance(1.2);
    }
    // A category of the category menu.
    void OpenScreen(const std::string& button, const std::string& scene) {
        Click("CustomizeMenu/Panels/Categories/" + button);
        ASSERT_TRUE(
            WaitFor([this, scene] { return SceneOpen(scene) && !SceneOpen("CustomizeMenu"); }, 3))
            << scene;
        Advance(0.5);
    }
    void Back() {
        Click("CustomizeTopMenu/Bar/btnBack");
        Advance(0.6);
    }
    Car& ShownCar() { return *SharedMenuData::GetSelectedCar(); }
    engine::GameObject* Model() { return SharedMenuData::state().selectedCar.get(); }
    // The clear text of a cell of car 1's row of table A ("i" rim, "g" spoiler, "h" decal,
    // "j" plate, "k" height, "a1" interior colours).
    std::string CarCell(const std::string& column) {
        auto rows = db->Query("select " + column + " from A where a=1");
        return rows.empty() ? "<none>" : Security::Decrypt(rows[0][0]);
    }
    std::string Stored(const std::string& key) {
        return ExecDbQuery::GetString("G", key, "<none>");
    }

    engine::Ref<CostManager> costs;
};
