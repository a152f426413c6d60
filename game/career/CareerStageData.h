#pragma once
#include <string>
#include <vector>

namespace engine {
class GameObject;
}
class CareerBase;

// The packaged career stages: each line makes one stage object of its kind under the
// `careers` parent, as the career map shows them.
class CareerStageData {
public:
    // Builds every stage of `text` under `parent`; a damaged line is logged and left out.
    static std::vector<CareerBase*> Build(engine::GameObject* parent, const std::string& text);
    // The same from the packaged table "Career/Stages".
    static std::vector<CareerBase*> BuildPackaged(engine::GameObject* parent);
};
