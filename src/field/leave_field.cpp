#include "field/leave_field.h"

#include "core/app/data_manager.h"
#include "field/doves/dove_positions.h"
#include "field/food/food.h"

namespace featherfield {

void LeaveField(Runtime& runtime, SceneIndex scene) {
  // Only doves are saved, so the food has to become doves first.
  runtime.Instance<Food>()->HatchAll();
  runtime.Instance<DovePositions>()->DovePosSave();
  runtime.Instance<DataManager>()->LoadScene(scene);
}

}  // namespace featherfield
