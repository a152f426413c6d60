/*
 * Draws the car described in a chat message and lets the player save the picture, share it or open
 * the car in 3D. Render reads the message, puts the car on the garage's turntable, aims the garage
 * camera and copies the view into a texture. That texture goes to the chat image, or as a
 * temporary JPEG to the pictures folder or the share sheet. All items draw with the same garage
 * camera, so the shared `locking` flag admits one drawing at a time. Render also keeps the car's
 * record and orbit numbers, which the 3D view uses later.
 */
#include "game/social/ChatImageItem.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>

#include "engine/app/Application.h"
#include "engine/app/Debug.h"
#include "engine/app/Settings.h"
#include "engine/core/TextSplit.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/io/Picture.h"
#include "game/core/Car.h"
#include "game/core/GameManager.h"
#include "game/core/SharedMenuData.h"
#include "game/economy/MenuServices.h"
#include "game/garage/CameraManager.h"
#include "game/garage/CameraRotate.h"
#include "game/garage/CarGarageMenu.h"
#include "game/garage/GraffitiMenu.h"
#include "game/garage/TopMenu.h"
#include "game/social/ClubData.h"
#include "game/social/ClubMemberCarMenu.h"
#include "game/social/ClubMenu.h"
#include "game/social/ProfileAvatars.h"
#include "game/world/CarAssembly.h"
#include "platform/ServiceFolder.h"
#include "platform/ShareSheet.h"

namespace fs = std::filesystem;

namespace {

// The largest picture a message may ask for.
constexpr int kMaxSide = 4096;

// Accepts a text only if all of it is one finite number: "1.5" passes, while "", " 1.5", "1.5x"
// and "inf" fail. `out` may have been written even when the result is false.
bool ReadFloat(const std::string& text, float& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc{} && ptr == end && std::isfinite(out);
}

// Null when the garage or its camera is not there, which Render treats as a picture that cannot be
// drawn.
engine::Camera* GarageCamera() {
    CarGarageMenu* garage = CarGarageMenu::instance().get();
    if (garage == nullptr || !garage->camera) return nullptr;
    return garage->camera->GetComponent<engine::Camera>();
}

CameraRotate* GarageOrbit() {
    CarGarageMenu* garage = CarGarageMenu::instance().get();
    return garage != nullptr ? garage->cameraRotate.get() : nullptr;
}

std::shared_ptr<engine::Picture> ToPicture(const engine::Texture2D& t) {
    auto p = std::make_shared<engine::Picture>();
    p->name = "ChatImage";
    p->width = t.width();
    p->height = t.height();
    p->pixels.resize(static_cast<std::size_t>(p->width) * p->height * 4);
    const auto& px = t.GetPixels32();
    // Pictures count rows from the top, textures from the bottom.
    for (int y = 0; y < p->height; ++y)
        for (int x = 0; x < p->width; ++x) {
            // With a height of 3, picture row 0 reads texture row 2.
            const engine::Color32& c = px[static_cast<std::size_t>((p->height - 1 - y) * p->width + x)];
            std::uint8_t* d = &p->pixels[(static_cast<std::size_t>(y) * p->width + x) * 4];
            d[0] = c.r;
            d[1] = c.g;
            d[2] = c.b;
            // The texture's own alpha is dropped, so see-through pixels cannot make holes in the
            // picture.
            d[3] = 255;
        }
    return p;
}

}  // namespace

void ChatImageItem::DestroyChatCars() {
    std::vector<engine::Ref<engine::GameObject>> cars;
    // The list is emptied before the first car goes, so code that runs during the destruction
    // finds no dying cars in it. Cars already destroyed elsewhere are skipped.
    cars.swap(state().chatCars);
    for (auto& car : cars)
        if (car) engine::Object::DestroyImmediate(car.get());
}

// A message is the car's record, an up triangle, then numbers parted by down arrows: three for the
// camera's position, three for its angles and, if present, three for the orbit. Six or nine
// numbers are accepted; 7, 8 or one unreadable number refuses the whole message.
std::optional<ChatImageItem::ImageMessage> ChatImageItem::ReadImageMessage(const std::string& text) {
    const std::vector<std::string> parts = engine::SplitText(text, "\u25B2");
    if (parts.size() != 2 || parts[0].empty()) return std::nullopt;
    const std::vector<std::string> numbers = engine::SplitText(parts[1], "\u2193");
    if (numbers.size() != 6 && numbers.size() != 9) return std::nullopt;
    ImageMessage m;
    m.carDetail = parts[0];
    for (std::size_t i = 0; i < 6; ++i)
        if (!ReadFloat(numbers[i], m.camera[i])) return std::nullopt;
    if (numbers.size() == 9) {
        std::array<float, 3> orbit{};
        for (std::size_t i = 0; i < 3; ++i)
            if (!ReadFloat(numbers[6 + i], orbit[i])) return std::nullopt;
        m.orbit = orbit;
    }
    return m;
}

void ChatImageItem::OnEnable() {
    // The image stays invisible until ShowPicture sets the alpha back to 1.
    if (imgCarImage) imgCarImage->color.a = 0;
}

void ChatImageItem::SetMessageData(const MessageData& data, bool compress, int antialiasing, int width, int height) {
    messageData = data;
    // One side of zero or less replaces both: 0 by 500 becomes imageWidth by imageHeight. Larger
    // requests are capped for each side separately.
    if (width <= 0 || height <= 0) {
        width = imageWidth;
        height = imageHeight;
    }
    if (antialiasing <= 0) antialiasing = 1;
    StartCoroutine(ReceiveImage(compress, antialiasing, std::min(width, kMaxSide), std::min(height, kMaxSide)));
}

engine::Routine ChatImageItem::ReceiveImage(bool compress, int antialiasing, int width, int height) {
    ShowSender(messageData, txtTime, txtUserName, imgProfilePicture);
    // The old picture is cleared before the wait, so the new sender's name never stands beside an
    // earlier message's car.
    if (imgCarImage) {
        imgCarImage->texture = nullptr;
        imgCarImage->color.a = 0;
    }
    std::shared_ptr<engine::Texture2D> picture;
    co_await Render(width, height, compress, antialiasing, &picture);
    // Null means that the drawing failed; the sender stays visible and the image transparent.
    if (!picture) co_return;
    finalTexture = picture;
    ShowPicture();
}

void ChatImageItem::ShowPicture() {
    if (!imgCarImage || !finalTexture) return;
    imgCarImage->texture = ToPicture(*finalTexture);
    imgCarImage->color.a = 1;
}

namespace {

// The showroom's turntable while one picture is drawn: whatever way the drawing ends (its view
// gone with the hub in the middle of it, too), the next one may start, the orbit camera runs
// again and the car drawn is gone.
struct Turntable {
    Turntable() { ChatImageItem::state().locking = true; }
    // The order matters: the car goes and the orbit runs again before the lock opens, so the next
    // drawing finds the turntable empty. Either object may have vanished meanwhile, hence the
    // tests.
    ~Turntable() {
        if (car) engine::Object::DestroyImmediate(car.get());
        if (orbit) orbit->setEnabled(true);
        ChatImageItem::state().locking = false;
    }
    // A copy would open the lock a second time, possibly during another item's drawing.
    Turntable(const Turntable&) = delete;
    Turntable& operator=(const Turntable&) = delete;
    engine::Ref<CameraRotate> orbit;
    engine::Ref<engine::GameObject> car;
};

}  // namespace

// Leaves null in `out` unless a picture was drawn. The pointer is written after a wait, so the
// caller's variable must live until the coroutine ends.
engine::Routine ChatImageItem::Render(int width, int height, bool, int, std::shared_ptr<engine::Texture2D>* out) {
    *out = nullptr;
    while (state().locking) co_await engine::NextFrame{};
    // Takes the lock directly after the loop saw it open. No wait may come between the two, or two
    // items could both pass.
    Turntable turn;
    CameraManager* cameras = GameManager::state().cameraManager.get();
    if (cameras) cameras->StopAllFunctions();
    std::optional<ImageMessage> message = ReadImageMessage(messageData.message);
    Car car;
    // Kept for the 3D view, which does not open while this is empty.
    if (message) carDetail = message->carDetail;
    engine::Camera* camera = GarageCamera();
    // The message is tested first, since the next condition reads from it. Leaving here opens the
    // lock through `turn`, and the camera has not been moved yet.
    if (!message || !car.LoadClubMemberCar(message->carDetail) || camera == nullptr) {
        engine::Debug::LogWarning("chat image: the message's car cannot be shown");
        co_return;
    }
    auto target = std::make_shared<engine::RenderTexture>(width, height, 24);
    if (CameraRotate* orbit = GarageOrbit()) {
        // A running orbit could overwrite the camera's pose during the wait below. Storing it in
        // `turn` makes sure that it is enabled again.
        orbit->setEnabled(false);
        turn.orbit = orbit;
    }
    DestroyChatCars();
    auto& shared = SharedMenuData::state();
    engine::Transform* center = shared.carCenter.get();
    // Without a carCenter the car stands unrotated at the world's origin.
    engine::GameObject* shown = CarAssembly::InstanciateGarageCar(
        car, center ? center->position() : engine::Vector3::zero(),
        center ? center->rotation() : engine::Quaternion::identity(), Car::CarQuality::high);
    if (shared.carsParent) shown->transform().SetParent(&shared.carsParent->transform(), true);
    shown->tag = "TempCar";
    shown->SetActive(true);
    CarAssembly::SetPlate(car, shown, false);
    // The sender's car wears the colours of its own record, interior included.
    CarAssembly::RefreshClubCarColor(car, shown);
    // The car is known in two places: through this list DestroyChatCars can remove it early, and
    // through `turn` it goes when the drawing ends.
    state().chatCars.push_back(shown);
    turn.car = shown;
    if (GraffitiMenu* banner = shared.graffitiMenu.get()) banner->SetMenu(car);

    const auto& n = message->camera;
    // The message gives the position first, then the angles for Euler.
    camera->transform().setPosition({n[0], n[1], n[2]});
    camera->transform().setRotation(engine::Quaternion::Euler(n[3], n[4], n[5]));
    if (message->orbit) {
        camRotParams = *message->orbit;
        // Each number goes into both fields of its pair, so they agree when the orbit starts
        // again.
        if (turn.orbit) {
            turn.orbit->x = turn.orbit->xDeg = camRotParams[0];
            turn.orbit->y = turn.orbit->yDeg = camRotParams[1];
            turn.orbit->distance = turn.orbit->currentDistance = camRotParams[2];
        }
    }
    // The car's parts are made ready for drawing with the next frame.
    engine::Ref<engine::Camera> cam = camera;
    co_await engine::NextFrame{};
    // Camera or car may have gone during that frame, so the refs are tested and the raw pointers
    // from before the wait are not used again. If either is gone, `out` stays null.
    if (cam && turn.car) {
        cam->targetTexture = target;
        cam->Render();
        // The camera is handed back to the screen at once; otherwise the garage would go on
        // drawing into the picture.
        cam->targetTexture = nullptr;
        *out = target->ToTexture2D();
    }
    // Undoes the message's camera pose. The manager is looked up again because a frame has passed.
    if (CameraManager* c = GameManager::state().cameraManager.get()) c->SetCameraPosition("MainMenu", false);
}

// ---- saving and sharing -------------------------------------------------------------------------

std::string ChatImageItem::PicturesFolder() {
    return platform::ServiceFolder::Resolve(engine::Settings::Get("pictures.folder"), "Pictures/KorvandTraffic");
}

std::string ChatImageItem::SavedFileName(int year, int month, int day, int hour, int minute, int second) {
    char buf[64];
    // Padded fields from year to second make the names sort by local time.
    std::snprintf(buf, sizeof buf, "KorvandTraffic%04d-%02d%02d-%02d%02d-%02d.jpg", year, month, day, hour, minute,
                  second);
    return buf;
}

std::string ChatImageItem::ShareText(const std::string& sender) {
    // The query is appended directly, so the link in the settings must not have a query of its
    // own.
    return "عکس ماشین " + sender + " در بازی کروند ترافیک\n" + engine::Settings::Get("url.downloadLink") +
           "?ad=ShareChatImage";
}

std::string ChatImageItem::WriteTemporaryFile(const engine::Texture2D& picture) {
    const std::vector<unsigned char> jpeg = picture.EncodeToJPG(100);
    const std::string path = (fs::path(engine::Application::persistentDataPath()) / temporaryFileName).string();
    // An empty encoding and a failed write both end in an empty path, which callers take as
    // failure.
    if (jpeg.empty() ||
        !platform::ServiceFolder::WriteAtomically(path, std::string_view(reinterpret_cast<const char*>(jpeg.data()),
                                                                         jpeg.size()))) {
        engine::Debug::LogError("chat image: the picture cannot be written");
        return "";
    }
    return path;
}

void ChatImageItem::btnSaveImage_Clicked() {
    if (busy_) return;
    MenuServices::PlayClick1();
    StartCoroutine(SaveImage());
}

// Draws the car afresh in 1920 by 1080 instead of enlarging the chat picture. `path` is untouched
// on failure, so callers must pass in an empty string. busy_ also covers the time spent waiting
// for another item's drawing.
engine::Routine ChatImageItem::RenderToTemporaryFile(std::string* path) {
    busy_ = true;
    std::shared_ptr<engine::Texture2D> picture;
    co_await Render(1920, 1080, false, 8, &picture);
    busy_ = false;
    if (picture) *path = WriteTemporaryFile(*picture);
}

engine::Routine ChatImageItem::SaveImage() {
    std::string temporary;
    co_await RenderToTemporaryFile(&temporary);
    if (temporary.empty()) co_return;
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    const fs::path saved = fs::path(PicturesFolder()) /
                           SavedFileName(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                         local.tm_min, local.tm_sec);
    std::error_code ec;
    // The rename moves the file without copying it, so both folders must be on the same file
    // system. Failure arrives in `ec` rather than as an exception.
    fs::rename(temporary, saved, ec);
    if (ec) {
        engine::Debug::LogError("chat image: the picture cannot be saved: " + ec.message());
        co_return;
    }
    engine::Debug::Log("chat image: saved file:" + saved.string());
    if (ClubMenu* hub = ClubMenu::instance().get()) hub->ShowWorkFinishedPanel("تصویر در گوشی ذخیره شد");
}

void ChatImageItem::btnShareImage_Clicked() {
    if (busy_) return;
    MenuServices::PlayClick1();
    StartCoroutine(ShareImage());
}

engine::Routine ChatImageItem::ShareImage() {
    std::string temporary;
    co_await RenderToTemporaryFile(&temporary);
    if (temporary.empty()) co_return;
    // The temporary file is passed on by its path and is not removed here.
    platform::ShareSheet::Share(ShareText(messageData.userName), temporary, kShareType);
}

// ---- the 3D view and the big picture ------------------------------------------------------------

void ChatImageItem::btn3DView_Click() {
    if (busy_ || carDetail.empty()) return;
    MenuServices::PlayClick1();
    StartCoroutine(Open3DView());
}

engine::Routine ChatImageItem::Open3DView() {
    busy_ = true;
    // The viewer's data is set before it opens, so it is in place when the viewer starts.
    ClubData::state().userProfileId = "-1";
    ClubData::state().userCarsDetail = carDetail;
    MenuServices::SetActive(bigWaitPanel, true);
    ClubMemberCarMenu::Open(ClubMemberCarMenu::OpenState::ComeFor3DCarView);
    // The viewer appears some time after Open, and this wait has no time limit; busy_ blocks the
    // buttons meanwhile.
    co_await engine::WaitUntil{[] { return ClubMemberCarMenu::instance().get() != nullptr; }};
    co_await engine::WaitForSeconds{0.2};
    // Looked up again, since the viewer may have closed during the pause.
    if (ClubMemberCarMenu* viewer = ClubMemberCarMenu::instance().get())
        viewer->SetCameraRote(camRotParams[0], camRotParams[1], camRotParams[2]);
    co_await engine::WaitForSeconds{0.7};
    if (TopMenu* top = SharedMenuData::state().topMenu.get()) top->gameObject()->SetActive(false);
    MenuServices::SetActive(bigWaitPanel, false);
    // The hub is hidden last, once the viewer has had time to take the message's view.
    if (ClubMenu* hub = ClubMenu::instance().get()) hub->SetActive(false);
    busy_ = false;
}

void ChatImageItem::btnShowBigImage_Click() { MenuServices::PlayClick1(); }

void ChatImageItem::btnCloseBigImagePanel() {
    MenuServices::PlayClick1();
    gameObject()->SetActive(false);
    if (CameraManager* c = GameManager::state().cameraManager.get()) c->SetCameraPosition("MainMenu", false);
}

void ChatImageItem::btnShowUserProfile_BigPanel_Click() {
    // Set before the click is handled, so that whatever the click opens can already see it.
    ClubData::state().comeFromBigImage = true;
    btnShowUserProfile_Click();
}

// Shows or hides through the canvas group and leaves the game object itself active. A hidden item
// also lets clicks through.
void ChatImageItem::SetActive(bool on) {
    if (canvasGroup) {
        canvasGroup->alpha = on ? 1 : 0;
        canvasGroup->blocksRaycasts = on;
    }
    if (!on) return;
    // Another item may have moved the orbit in the meantime, so showing this one restores its own
    // view.
    if (CameraRotate* orbit = GarageOrbit()) {
        orbit->x = orbit->xDeg = camRotParams[0];
        orbit->y = orbit->yDeg = camRotParams[1];
        orbit->distance = orbit->currentDistance = camRotParams[2];
    }
}
