// The kinds of text that float over a unit.
#pragma once

enum class InGameTextType { Damage, Heal, Dodge, Sp, AddDamage };
