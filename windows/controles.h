#pragma once

// The control identifiers of the two Windows windows, shared with the test that drives them.
enum IdControl : int {
    IdFrame3 = 101,
    IdOption1,
    IdOption2,
    IdOption3,
    IdTets,
    IdFrame1,
    IdImagen,
    IdPregunta,
    IdEtiqueta,
    IdBoton,
    IdLbPuntuacion,
    IdResultado = 201,
    IdLbPuntuac,
    IdOKButton,
};

// Resources of the front end, besides the identity's icon group (1) and version record.
enum IdRecurso : int {
    RecursoIconoVentana = 2,
    RecursoImagen = 3,
};

inline constexpr wchar_t TituloPrincipal[] = L"Test POfesion\u00e1 de zumbalandia.es N\u00ba1";
inline constexpr wchar_t TituloResultado[] = L"VALORACI\u00d3N DEL TEST";
