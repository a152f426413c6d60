/*
 * Turns a picture into sprites, either one covering all of it or one per line of its sheet file.
 * LoadAll finds and loads the picture once, and the sprites cut from it share that one texture.
 */
#include "engine/ui/Sprite.h"

#include <fstream>
#include <sstream>

#include "engine/app/Debug.h"
#include "engine/io/Resources.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Picture> picture) {
    if (!picture) return nullptr;
    auto s = std::make_shared<Sprite>();
    s->name = picture->name;
    s->rect = Rect(0, 0, static_cast<float>(picture->width), static_cast<float>(picture->height));
    s->texture = std::move(picture);
    return s;
}

std::vector<std::shared_ptr<Sprite>> Sprite::LoadAll(const std::string& resourcePath) {
    std::vector<std::shared_ptr<Sprite>> out;
    std::string file = Resources::Locate(resourcePath);
    if (file.empty()) return out;
    auto picture = Picture::LoadFile(file);
    if (!picture) return out;
    std::ifstream sheet(file + ".sheet");
    if (!sheet) {
        // No sheet file means one sprite over the whole picture. An existing but empty sheet gives
        // an empty list instead.
        out.push_back(Create(picture));
        return out;
    }
    std::string line;
    while (std::getline(sheet, line)) {
        std::istringstream ls(line);
        std::string name;
        float x, y, w, h;
        // Fields are split at white space, so a name cannot contain a space; anything after the
        // height is ignored.
        if (!(ls >> name >> x >> y >> w >> h)) {
            if (!line.empty()) Debug::LogWarning("sprite sheet " + resourcePath + ": bad line");
            continue;
        }
        auto s = std::make_shared<Sprite>();
        s->name = name;
        s->texture = picture;
        s->rect = Rect(x, y, w, h);
        out.push_back(s);
    }
    return out;
}

}  // namespace engine
