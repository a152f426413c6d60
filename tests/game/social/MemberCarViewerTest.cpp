// Another player's cars in the showroom: rebuilt from their descriptors, shown in garage order
// with browsing, the free camera and the way back; the view of a car-image message; and the
// car-image messages' pictures, drawn one at a time, saved and shared.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Prefabs.h"
#include "game/core/CarStatic.h"
#include "game/garage/CameraRotate.h"
#include "game/garage/CarGarageMenu.h"
#include "game/social/ChatImageItem.h"
#include "game/world/CarAssembly.h"
#include "game/social/ClubData.h"
#include "game/social/ClubMemberCarMenu.h"
#include "game/social/GameDetailsManager.h"
#include "platform/ShareSheet.h"
#include "tests/support/GarageFixture.h"
#include "tests/support/LinkTrap.h"
#include "tests/support/TestContext.h"

namespace fs = std::filesystem;

namespace {

using Open = ClubMemberCarMenu::OpenState;

class MemberCarViewerTest : public GarageFixture {
protected:
    void SetUp() override {
        GarageFixture::SetUp();
        for (long long c = 0; c <= 20; ++c)
            db->Insert("C", {c, testdb::Plain("200"), testdb::Plain("40"), testdb::Plain("40"), c});
    }
    // Another player's descriptor of one of the game's cars, with a plate of its own.
    static std::string Descriptor(int carId, const std::string& plate) {
        Car car(carId);
        car.LoadCar(true);
        car.carPlate = plate;
        return GameDetailsManager::MakeCarDetail(car);
    }
    ClubMemberCarMenu* OpenViewer(const std::string& cars, Open how) {
        ClubData::state().userCarsDetail = cars;
        ClubMemberCarMenu::Open(how);
        if (!WaitFor([] { return ClubMemberCarMenu::instance().get() != nullptr; }, 2)) return nullptr;
        Step(40);
        return ClubMemberCarMenu::instance().get();
    }
    static bool Active(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    static std::string Shown(ClubMemberCarMenu* v) { return v->selectedCar ? v->selectedCar->name : "<none>"; }
    static int LiveChatCars() {
        int n = 0;
        for (auto& car : ChatImageItem::state().chatCars) n += car ? 1 : 0;
        return n;
    }
};

TEST_F(MemberCarViewerTest, TheCarsReadAreShownInGarageOrderAndUnreadableOnesAreSkipped) {
    // Garage order from the bodies: the Niva before the Rio.
    testcontext::FakePort<Car::Port> bodies;
    engine::GameObject* holder = engine::GameObject::Create("Bodies");
    auto* rio = holder->AddComponent<CarStatic>();
    rio->order = 5;
    auto* niva = engine::GameObject::Create("Niva", holder)->AddComponent<CarStatic>();
    niva->order = 2;
    bodies->findCarBody = [rio, niva](const std::string& name) -> CarStatic* {
        return name == "Kia Rio Body" ? rio : name == "Lada Niva Body" ? niva : nullptr;
    };
    std::string unknown = Descriptor(2, "RIO 9");
    unknown.replace(0, 1, "99");  // a car this game does not have
    const std::string text =
        Descriptor(2, "RIO 1") + "\u2194garbage\u2194" + unknown + "\u2194" + Descriptor(4, "NIVA 2");
    std::vector<Car> cars = ClubMemberCarMenu::LoadClubMemberCars(text);
    ASSERT_EQ(cars.size(), 2u);
    EXPECT_EQ(cars[0].GetCarName(), "Lada Niva");
    EXPECT_EQ(cars[0].carPlate, "NIVA 2");
    EXPECT_TRUE(cars[0].selected);
    EXPECT_EQ(cars[1].GetCarName(), "Kia Rio");
    EXPECT_FALSE(cars[1].selected);
    EXPECT_TRUE(ClubMemberCarMenu::LoadClubMemberCars("").empty());
    EXPECT_TRUE(ClubMemberCarMenu::LoadClubMemberCars("garbage\u2194").empty());
}

TEST_F(MemberCarViewerTest, BrowsingTheMembersCarsThenBackRebuildsThePlayersOwnCar) {
    OpenGarage();
    const engine::Ref<engine::GameObject> own = SharedMenuData::state().selectedCar;
    ASSERT_TRUE(own);
    ClubMemberCarMenu* v = OpenViewer(Descriptor(2, "RIO 1") + "\u2194" + Descriptor(4, "NIVA 2"), Open::ComeForViewUserCar);
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(own->activeSelf()) << "the player's car makes room";
    ASSERT_EQ(v->cars.size(), 2u);
    EXPECT_EQ(Shown(v), v->cars[0].GetCarName());
    EXPECT_EQ(v->txtCarName->text(), v->cars[0].GetCarName());
    EXPECT_FALSE(Active(v->previousCarBtn));
    EXPECT_TRUE(Active(v->nextCarBtn));
    EXPECT_FALSE(v->isMenuClosed);
    EXPECT_EQ(SharedMenuData::state().menuName, "ClubMemberCarMenu");

    engine::Ref<engine::GameObject> first = v->selectedCar;
    v->NextBtn_Clicked();
    Step(2);
    EXPECT_FALSE(first) << "the car before is gone";
    EXPECT_EQ(Shown(v), v->cars[1].GetCarName());
    EXPECT_TRUE(Active(v->previousCarBtn));
    EXPECT_FALSE(Active(v->nextCarBtn));
    v->NextBtn_Clicked();  // past the end: nothing
    EXPECT_EQ(v->selectedCarIndex, 1);

    // The free camera: browsing is off, and back returns to the panel.
    v->ChangeMenuState(false);
    Advance(1.5);
    EXPECT_TRUE(v->isMenuClosed);
    EXPECT_EQ(SharedMenuData::state().menuName, "FreeCameraMenu");
    ASSERT_TRUE(v->camRotate);
    EXPECT_EQ(v->camRotate->cameraState, CameraRotate::CameraState::Free);
    v->PreviousBtn_Clicked();
    EXPECT_EQ(v->selectedCarIndex, 1);
    v->CloseMenu();
    Advance(1.5);
    EXPECT_FALSE(v->isMenuClosed);
    EXPECT_EQ(SharedMenuData::state().menuName, "ClubMemberCarMenu");
    EXPECT_TRUE(SceneOpen("ClubMemberCarMenu"));
    v->PreviousBtn_Clicked();
    EXPECT_EQ(v->selectedCarIndex, 0);

    // Back with the panel shown closes the viewer; the player's car is built again, hidden
    // under the hub, and the member's cars are gone.
    engine::Ref<engine::GameObject> shown = v->selectedCar;
    v->CloseMenu();
    Advance(0.5);
    EXPECT_FALSE(SceneOpen("ClubMemberCarMenu"));
    EXPECT_FALSE(shown);
    EXPECT_EQ(LiveChatCars(), 0);
    engine::GameObject* rebuilt = SharedMenuData::state().selectedCar.get();
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_FALSE(rebuilt->activeSelf());
    EXPECT_EQ(rebuilt->name, SharedMenuData::state().cars[SharedMenuData::state().selectedCarIndex].GetCarName());
}

TEST_F(MemberCarViewerTest, OneCarShowsNoArrowsAndNoReadableCarShowsTheNotice) {
    OpenGarage();
    ClubMemberCarMenu* v = OpenViewer(Descriptor(4, "NIVA 2"), Open::ComeForViewUserCar);
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(Active(v->previousCarBtn));
    EXPECT_FALSE(Active(v->nextCarBtn));
    v->NextBtn_Clicked();
    v->PreviousBtn_Clicked();
    EXPECT_EQ(v->selectedCarIndex, 0);
    Advance(1);
    EXPECT_FALSE(Active(v->previousCarBtn)) << "they stay out";
    v->CloseMenu();
    Advance(0.5);
    EXPECT_FALSE(SceneOpen("ClubMemberCarMenu"));

    v = OpenViewer("nothing\u2194readable", Open::ComeForViewUserCar);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(Active(v->cannotConnectPanel));
    EXPECT_FALSE(v->selectedCar);
    v->btnCannotConnect_OK_Click();
    Advance(0.5);
    EXPECT_FALSE(SceneOpen("ClubMemberCarMenu"));
    EXPECT_NE(SharedMenuData::state().selectedCar.get(), nullptr);
}

TEST_F(MemberCarViewerTest, AMessagesCarOpensWithoutThePanelAndLeavesThePlayersCarAsItWas) {
    OpenGarage();
    const engine::Ref<engine::GameObject> own = SharedMenuData::state().selectedCar;
    ClubMemberCarMenu* v = OpenViewer(Descriptor(2, "RIO 1"), Open::ComeFor3DCarView);
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->Is3DView());
    EXPECT_TRUE(v->isMenuClosed);
    EXPECT_FALSE(Active(v->changeCameraObject));
    EXPECT_FALSE(Active(v->btnShareObject));
    EXPECT_FALSE(Active(v->previousCarBtn));
    EXPECT_FALSE(Active(v->nextCarBtn));
    EXPECT_TRUE(v->carStatAnim->IsCurrentState("Deactive")) << "no statistics panel";
    // The message's pose.
    v->SetCameraRote(200, 15, 6.5f);
    Advance(0.7);
    CameraRotate* orbit = CarGarageMenu::instance()->cameraRotate.get();
    ASSERT_NE(orbit, nullptr);
    EXPECT_FLOAT_EQ(orbit->xDeg, 200);
    EXPECT_FLOAT_EQ(orbit->desiredDistance, 6.5f);
    v->CloseMenu();
    Advance(0.5);
    EXPECT_FALSE(SceneOpen("ClubMemberCarMenu"));
    EXPECT_FALSE(ClubMemberCarMenu::state().comeFor3DView);
    EXPECT_TRUE(own) << "the player's car is not built again";
    EXPECT_EQ(SharedMenuData::state().selectedCar.get(), own.get());
}

// ---- the car-image messages ---------------------------------------------------------------------

class ChatImageTest : public MemberCarViewerTest {
protected:
    ChatImageItem* Message(const std::string& descriptor, const std::string& sender) {
        engine::GameObject* go = engine::Prefabs::Instantiate("ChatImageItem");
        auto* item = go ? go->GetComponent<ChatImageItem>() : nullptr;
        if (item == nullptr) return nullptr;
        MessageData data;
        data.userName = sender;
        data.message = descriptor + "\u25B2" + "1\u21932\u2193-6\u219310\u2193160\u21930\u2193200\u219315\u21936.5";
        item->SetMessageData(data, false, 0, 64, 36);
        return item;
    }
    static int TempCars() {
        int n = 0;
        for (auto& car : ChatImageItem::state().chatCars) n += car && car->CompareTag("TempCar") ? 1 : 0;
        return n;
    }
};

TEST_F(ChatImageTest, TwoPicturesAreDrawnInTurnEachWithItsOwnCar) {
    OpenGarage();
    ChatImageItem* a = Message(Descriptor(2, "RIO 1"), "Sara");
    ChatImageItem* b = Message(Descriptor(4, "NIVA 2"), "Bita");
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(ChatImageItem::state().locking);
    int mostAtOnce = 0;
    for (int i = 0; i < 10 && !(a->rendered() && b->rendered()); ++i) {
        mostAtOnce = std::max(mostAtOnce, TempCars());
        Step();
    }
    ASSERT_TRUE(a->rendered());
    ASSERT_TRUE(b->rendered());
    EXPECT_EQ(mostAtOnce, 1) << "one car on the turntable at a time";
    EXPECT_EQ(LiveChatCars(), 0);
    EXPECT_FALSE(ChatImageItem::state().locking);
    EXPECT_EQ(a->finalTexture->width(), 64);
    EXPECT_EQ(a->imgCarImage->color.a, 1);
    EXPECT_NE(a->carDetail, b->carDetail);
    EXPECT_FLOAT_EQ(b->camRotParams[2], 6.5f);

    // A view that goes while its picture is drawn does not hold the next one up.
    ChatImageItem* gone = Message(Descriptor(2, "RIO 1"), "Sara");
    ASSERT_TRUE(ChatImageItem::state().locking);
    engine::Object::DestroyImmediate(gone->gameObject());
    Step();
    EXPECT_FALSE(ChatImageItem::state().locking);
    EXPECT_EQ(LiveChatCars(), 0);
    ASSERT_TRUE(CarGarageMenu::instance()->cameraRotate);
    EXPECT_TRUE(CarGarageMenu::instance()->cameraRotate->enabled());

    // A message whose car does not read shows no picture and holds nothing up.
    ChatImageItem* broken = Message("junk", "Dara");
    Step(3);
    EXPECT_FALSE(broken->rendered());
    EXPECT_FALSE(ChatImageItem::state().locking);
}

TEST_F(ChatImageTest, ThePictureIsSavedAndSharedAsJpeg) {
    OpenGarage();
    ChatImageItem* item = Message(Descriptor(2, "RIO 1"), "Sara");
    ASSERT_NE(item, nullptr);
    Step(3);
    item->btnSaveImage_Clicked();
    Step(3);
    std::vector<std::string> saved = FilesIn(ChatImageItem::PicturesFolder());
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].rfind("KorvandTraffic", 0), 0u);
    EXPECT_EQ(saved[0].size(), std::string("KorvandTraffic2026-1231-2035-09.jpg").size());
    const std::string bytes = FileText(ChatImageItem::PicturesFolder() + "/" + saved[0]);
    ASSERT_GT(bytes.size(), 2u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xFF) << "a JPEG file";
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xD8);

    item->btnShareImage_Clicked();
    Step(3);
    std::vector<std::string> shares = FilesIn(platform::ShareSheet::OutboxFolder());
    ASSERT_EQ(shares.size(), 1u);
    const std::string share = platform::ShareSheet::OutboxFolder() + "/" + shares[0];
    EXPECT_EQ(FileText(share + "/type.txt"), "image/jpeg");
    EXPECT_NE(FileText(share + "/text.txt").find("Sara"), std::string::npos);
    EXPECT_NE(FileText(share + "/text.txt").find("ad=ShareChatImage"), std::string::npos);
    EXPECT_TRUE(fs::exists(share + "/" + item->temporaryFileName));
    EXPECT_EQ(ChatImageItem::SavedFileName(2026, 12, 31, 20, 35, 9), "KorvandTraffic2026-1231-2035-09.jpg");
}

// Another player's car wears the colours its descriptor carries, not the ones this player
// stored for the same car: body, decal print and interior, in the viewer and in a picture.
TEST_F(ChatImageTest, AnotherPlayersCarWearsItsOwnColoursNotOurs) {
    // Colours 14 and 20 of their car differ from every other colour row.
    db->Exec("delete from C where a in (14, 20)");
    db->Insert("C", {14LL, testdb::Plain("20"), testdb::Plain("200"), testdb::Plain("90"), 14LL});
    db->Insert("C", {20LL, testdb::Plain("10"), testdb::Plain("60"), testdb::Plain("250"), 20LL});
    // Our Rio carries decal 1 printed in colour 3 and the interior colour 1.
    db->Insert("D", {20LL, 2LL, 3LL, testdb::Plain("Kia Rio Decal1"), testdb::Plain("-"),
                     testdb::Plain("true"), testdb::Plain("true"), testdb::Plain("False"), testdb::Plain("0")});
    Car theirs(2);
    theirs.LoadCar(true);
    theirs.carPlate = "RIO 7";
    theirs.colorId = 20;
    theirs.decalName = "Kia Rio Decal1";
    theirs.decalColorId = 14;
    theirs.intriorColorId = "20-1";
    const std::string descriptor = GameDetailsManager::MakeCarDetail(theirs);
    ASSERT_NE(CarAssembly::ColorOf(14), CarAssembly::ColorOf(3));
    ASSERT_NE(CarAssembly::ColorOf(20), CarAssembly::ColorOf(1));

    auto expectTheirs = [](engine::GameObject* car) {
        ASSERT_NE(car, nullptr);
        std::shared_ptr<engine::Material> body, interior;
        for (auto* r : car->GetComponentsInChildren<engine::Renderer>(true)) {
            if (r->gameObject()->CompareTag("CarBody")) body = r->sharedMaterial();
            if (r->gameObject()->CompareTag("Intrior")) interior = r->sharedMaterial();
        }
        ASSERT_TRUE(body && interior);
        ASSERT_TRUE(body->GetTexture("_DiffuseMap")) << "the decal is printed";
        auto same = [](engine::Color a, engine::Color b) {
            return std::abs(a.r - b.r) < 1e-3 && std::abs(a.g - b.g) < 1e-3 && std::abs(a.b - b.b) < 1e-3;
        };
        EXPECT_TRUE(same(body->GetColor("_Color"), CarAssembly::ColorOf(20)));
        EXPECT_TRUE(same(body->GetColor("_DiffuseColor"), CarAssembly::ColorOf(14))) << "their decal colour";
        EXPECT_TRUE(same(interior->GetColor("_Color"), CarAssembly::ColorOf(20))) << "their interior";
    };

    OpenGarage();
    {
        SCOPED_TRACE("the member car viewer");
        ClubMemberCarMenu* v = OpenViewer(descriptor, Open::ComeForViewUserCar);
        ASSERT_NE(v, nullptr);
        expectTheirs(v->selectedCar.get());
        v->CloseMenu();
        Advance(0.5);
        ASSERT_FALSE(SceneOpen("ClubMemberCarMenu"));
    }
    {
        SCOPED_TRACE("the chat picture");
        ChatImageItem* item = Message(descriptor, "Sara");
        ASSERT_NE(item, nullptr);
        engine::GameObject* shown = nullptr;
        for (int i = 0; i < 10 && !shown; ++i) {
            for (auto& car : ChatImageItem::state().chatCars)
                if (car && car->CompareTag("TempCar")) shown = car.get();
            if (!shown) Step();
        }
        expectTheirs(shown);
    }
    // Our own rows are as they were.
    EXPECT_EQ(db->Query("select c from D where a=20")[0][0], "3");
}

}  // namespace
