#pragma once
// The keys under which the scenes are registered, asked for by the menu and
// the "Menu" button.
namespace core {

inline constexpr const char* CLE_ACCUEIL = "accueil";
inline constexpr const char* CLE_SECTION = "section";
inline constexpr const char* CLE_CONSOL = "consol";
inline constexpr const char* CLE_BI_ROT = "bi_rot";
inline constexpr const char* CLE_BI_ENC = "bi_enc";

}  // namespace core
