#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/data/GameContext.h"
#include "game/social/ChatMessageBase.h"

namespace engine {
class Texture2D;
}

// The car-image message of the club chat: the sender's car rebuilt from the message's car
// descriptor and drawn in the showroom from the message's camera pose into a picture, which
// can be saved to the phone's pictures, shared or opened in the member car viewer. Also the
// keeper of the temporary car objects that the viewer and the rendering build in the showroom:
// whatever is left of them is destroyed when the hub is left and before the next rendering.
class ChatImageItem : public ChatMessageBase {
    ENGINE_COMPONENT(ChatImageItem)
public:
    struct State {
        std::vector<engine::Ref<engine::GameObject>> chatCars;
        // One rendering at a time: the showroom has one turntable.
        bool locking = false;
    };
    static State& state() { return GameContext::Current().State<State>(); }

    // Destroys every temporary car object still alive and starts a new, empty list.
    static void DestroyChatCars();

    // A car-image message text: the descriptor, U+25B2, then six or nine camera numbers
    // joined by U+2193 (position, Euler angles, and the orbit's two angles and distance).
    struct ImageMessage {
        std::string carDetail;
        std::array<float, 6> camera{};
        std::optional<std::array<float, 3>> orbit;
    };
    static std::optional<ImageMessage> ReadImageMessage(const std::string& text);

    engine::Ref<engine::Image> imgProfilePicture;
    engine::Ref<engine::Text> txtTime, txtUserName;
    engine::Ref<engine::RawImage> imgCarImage;
    engine::Ref<engine::GameObject> bigWaitPanel;
    engine::Ref<engine::GameObject> tickObject;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    std::array<float, 3> camRotParams{};
    std::shared_ptr<engine::Texture2D> finalTexture;
    std::string carDetail;
    std::string androidStoragePath = "/mnt/sdcard/Pictures/KorvandTraffic";
    std::string temporaryFileName = "KorvandTraffic.jpg";
    // The picture's size when the message asks for none: that of the image on the row.
    int imageWidth = 480, imageHeight = 270;

    void OnEnable() override;
    void SetMessageSentSuccessfully() override { ShowSent(); }

    // Shows the message and starts drawing its picture.
    void SetMessageData(const MessageData& data, bool compress, int antialiasing, int width, int height);

    void btn3DView_Click();
    void btnSaveImage_Clicked();
    void btnShareImage_Clicked();
    void btnShowBigImage_Click();
    void btnCloseBigImagePanel();
    void btnShowUserProfile_BigPanel_Click();
    void SetActive(bool on);

    // Where a saved picture goes: the phone's pictures folder, on a desktop the folder of the
    // setting `pictures.folder` (below the persistent folder; default "Pictures/KorvandTraffic").
    static std::string PicturesFolder();
    // The saved picture's name for a local time stamp: "KorvandTraffic2026-1231-2035-09.jpg".
    static std::string SavedFileName(int year, int month, int day, int hour, int minute, int second);
    // The share's text, naming the sender and the game, with the download link.
    static std::string ShareText(const std::string& sender);
    static constexpr const char* kShareType = "image/jpeg";

    // True once the picture has been drawn.
    bool rendered() const { return finalTexture != nullptr; }

private:
    engine::Routine ReceiveImage(bool compress, int antialiasing, int width, int height);
    // Draws the message's car into a picture of that size; null when the message does not read.
    engine::Routine Render(int width, int height, bool compress, int antialiasing,
                           std::shared_ptr<engine::Texture2D>* out);
    engine::Routine SaveImage();
    engine::Routine ShareImage();
    engine::Routine Open3DView();
    // The picture at full size written as JPEG to the temporary file; its path or "".
    std::string WriteTemporaryFile(const engine::Texture2D& picture);
    // Draws the picture at full size and writes it to the temporary file: `path` gets its path,
    // and stays empty when there is no picture.
    engine::Routine RenderToTemporaryFile(std::string* path);
    void ShowPicture();
    bool busy_ = false;
};
