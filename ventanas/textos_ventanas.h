#pragma once

#include <string_view>

// Texts of the windows' designs that every front end shows (UTF-8), kept free of any toolkit.

// What the question label shows before the first press.
inline constexpr std::string_view TextoIntroduccion
    = "Este es el test POfesioná de Zumbalandia: sin él no aprobará el carnet en la vida. Siga cada paso con "
      "atención y conteste con sinceridad y sensatez. El equipo de Zumbalandia comparará sus respuestas y "
      "elaborará el resultado final. Un test de la Dirección Ginebral de Trásssfico.";
