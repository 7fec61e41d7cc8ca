#pragma once

#include "content/circuits/scenery/Buildings.h"

/// The landmarks of stone and timber.
namespace kd::circuits::monuments {

Structure HillFort();
Structure Gateway();
Structure BellTower();
Structure Duomo();
Structure Pagoda();
Structure Torii();
Structure Aqueduct();
Structure Castle();
Structure Abbey();
Structure Windmill(Random& random);

}  // namespace kd::circuits::monuments
