/*
 * Holds the catalogue of cheque formats. kRows lists one constant Row per format. table() turns
 * each row into a BankFormat through fromRow at its first call: it converts the strings,
 * translates the captions and applies the first-start overrides, and keeps the result in a static
 * array indexed by FormatId. Every lookup, settings key and file name below goes through
 * bankFormat(id), which is why a static_assert holds the rows in FormatId order. The menu order
 * and the adjustment-letter pages are separate constant lists of ids.
 */
#include "formats/BankFormat.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>

#include "settings/AppSettings.h"

namespace {

using F = FormatId;
using Values = std::array<int, 18>;  // parameters 1-16, 30, 31; 0 where the format has none

// One format's constant data, kept as raw literals so the whole table is constexpr. The char
// fields are translation sources marked with QT_TRANSLATE_NOOP and translated only in fromRow; the
// char16_t fields are used as they stand.
struct Row {
  // Must equal the row's index in kRows; rowsInCodeOrder checks this at compile time.
  FormatId id;
  // Matched exactly by formatFromName, and handed twice to the BankFormat built by fromRow.
  const char16_t *name;
  // The fixed display name; the two adaptable formats show the labels from the settings instead.
  const char16_t *display;
  // Start of the format's layout setting keys; layoutKey appends the parameter number.
  const char16_t *layoutPrefix;
  // Start of every key backKey builds for this format.
  const char16_t *backPrefix;
  // Middle of the journal file name. Several rows share one code, and so share that file for a
  // given account number.
  const char16_t *journal;
  // Middle of the CSV journal file name, shared between rows in the same way.
  const char16_t *csv;
  // The number of accounts: 3 for every row but two, which have 9.
  int accounts;
  const char *menu;
  const char16_t *letter;
  const char *page;
  const char *hint;
  const char *resetName;
  const char16_t *fieldSuffix;
  const char16_t *resetButton;
  const char *longName;
  // Reset layout, one value per slot: slots 0 to 15 hold parameters 1 to 16, and slots 16 and 17
  // hold parameters 30 and 31. Only the format with threeWordLines set uses slots 14, 16 and 17.
  // Every other row has 0 there, matching kStandardParameters, which omits 15, 30 and 31.
  Values reset;
};

// In code order. Layout values are the reset values; the first-start values
// that differ follow below.
// clang-format off
// untranslated: identifiers, keys, file names and the bank names the journal writes
constexpr std::array<Row, kFormatCount> kRows = {{
  {F::BanquePopulaire, u"BanquePopulaire", u"BANQUE POPULAIRE", u"BP", u"BP", u"BPOPU", u"BPop", 3,
   QT_TRANSLATE_NOOP("BankFormat", "Format Banque Populaire"), u"B",
   QT_TRANSLATE_NOOP("BankFormat", "Banque Populaire"),
   QT_TRANSLATE_NOOP("BankFormat", "Format Banque Populaire"),
   QT_TRANSLATE_NOOP("BankFormat", "Banque Populaire"),
   u"BP", u"BtnBPParDefaut",
   QT_TRANSLATE_NOOP("BankFormat", "Banque Populaire"),
   {31, 4, 7, 133, 95, 134, 22, 28, 34, 32, 42, 42, 90, 115, 0, 110, 0, 0}},
  {F::ScalbertDupont, u"ScalbertDupont", u"BANQUE SCALBERT DUPONT", u"SD", u"BScaDu", u"SCALB", u"BSDu", 3,
   QT_TRANSLATE_NOOP("BankFormat", "Format Banque Scalbert Dupont"), u"B",
   QT_TRANSLATE_NOOP("BankFormat", "Banque Scalbert Dupont"),
   QT_TRANSLATE_NOOP("BankFormat", "Format Banque Scalbert Dupont"),
   QT_TRANSLATE_NOOP("BankFormat", "Scalbert Dupont"),
   u"SD", u"BtnSDParDefaut",
   QT_TRANSLATE_NOOP("BankFormat", "Banque Scalbert Dupont"),
   {40, 5, 8, 132, 132, 132, 20, 27, 32, 32, 40, 45, 75, 105, 0, 110, 0, 0}},
  {F::BNP, u"BNP", u"BNP PARIBAS", u"BNP", u"BNP", u"BABNP", u"BNP", 3,
   QT_TRANSLATE_NOOP("BankFormat", "Format BNP PARIBAS"), u"B",
   QT_TRANSLATE_NOOP("BankFormat", "BNP Paribas "),
   QT_TRANSLATE_NOOP("BankFormat", "Format BNP Paribas"),
   QT_TRANSLATE_NOOP("BankFormat", "BNP"),
   u"BNP", u"BtnBNPParDefaut",
   QT_TRANSLATE_NOOP("BankFormat", "BNP"),
   {47, 5, 5, 132, 87, 130, 22, 28, 34, 32, 45, 45, 72, 115, 0, 114, 0, 0}},
  {F::CaisseEpargne, u"CaisseEpargne", u"CAISSE D'ÉPARGNE ÉCUREUIL", u"CEE", u"CaisEpEc", u"CEPAR", u"CEEc", 3,
   QT_TRANSLATE_NOOP("BankFormat", "Format Caisse d'Epargne Ecureuil"), u"C",
   QT_TRANSLATE_NOOP("BankFormat", "Caisse d'Epargne E...."),
   QT_TRANSLATE_NOOP("BankFormat", "Format Caisse d'Épargne Écureuil"),
   QT_TRANSLATE_NOOP("BankFormat", "Caisse d'Épargne Écureuil"),
   u"CEE", u"BtnCEEParDefaut",
   QT_TRANSLATE_NOOP("BankFormat", "Caisse d'Épargne Écureuil"),
   {43, 4, 5, 132, 132, 132, 20, 27, 34, 32, 40, 45, 78, 122, 0, 115, 0, 0}},
  {F::CreditAgricole, u"CreditAgricole", u"CRÉDIT AGRICOLE", u"CA", u"CredAgric", u"CA", u"CA", 3,
   QT_TRANSLATE_NOOP("BankFormat", "Format Crédit Agricole [ = ]"), u"C",
   QT_TRANSLATE_NOOP("BankFormat", "Crédit Agricole [ = ]"),
   QT_TRANSLATE_NOOP("BankFormat", "Format Crédit Agricole [Lieu et Date disposition verticale]"),
   QT_TRANSLATE_NOOP("BankFormat", "Crédit Agricole en axe Lieu / Date vertical"),
   u"CA", u"BtnCAParDefaut",
   QT_TRANSLATE_NOOP("BankFormat", "Crédit Agricole [Date/Lieu axe vertical]"),
   {30, 6, 10, 129, 135, 135, 22, 28, 34, 32, 42, 48, 88, 115, 0, 110, 0, 0}},
  {F::CreditLyonnais, u"CreditLyonnais", u"CRÉDIT LYONNAIS LCL", u"LCL", u"CredLyon", u"LCL", u"CLyo", 3,
   QT_TRANSLATE_NOOP("BankFormat", "Format Crédit Lyonnais LCL [ = ]"), u"L",
   QT_TRANSLATE_NOOP("BankFormat", "LCL [ = ]"),
   QT_TRANSLATE_NOOP("BankFormat", "Format LCL [Lieu et Date disposition verticale]"),
   QT_TRANSLATE_NOOP("BankFormat", "Le Crédit Lyonnais en axe Lieu / Date vertical"),
   u"LCL", u"BtnLCLParDefaut",
   QT_TRANSLATE_NOOP("BankFormat", "Crédit Lyonnais [Date/Lieu axe vertical]"),
   {10, 10, 10, 133, 133, 133, 22, 28, 34, 32, 43, 49, 110, 112, 0, 114, 0, 0}},
  {F::CreditMutuel, u"CreditMutuel", u"CRÉDIT MUTUEL", u"CM", u"CredMutu", u"CMUTU", u"CMut", 3,
   QT_TRANSLATE_NOOP("BankFormat", "Format Crédit Mutuel"), u"C",
   QT_TRANSLATE_NOOP("BankFormat", "Crédit Mutuel"),
   QT_TRANSLATE_NOOP("BankFormat", "Formar Crédit Mutuel"),
   QT_TRANSLATE_NOOP("BankFormat", "Crédit Mutuel"),
   u"CM", u"BtnCMParDefaut",
   QT_TRANSLATE_NOOP("BankFormat", "Crédit Mutuel"),
   {45, 10, 10, 131, 133, 133, 21, 27, 33, 34, 42, 46, 75, 122, 0, 107, 0, 0}},
  {F::Caixa, u"Caixa", u"CAIXABANK", u"CX", u"Caixa", u"CAIXA", u"CAIXA", 3,
   QT_TRANSLATE_NOOP("BankFormat", "Format CaixaBank"), u"C",
   QT_TRANSLATE_NOOP("BankFormat", "CaixaBank"),
   QT_TRANSLATE_NOOP("BankFormat", "Format CaixaBank"),
   QT_TRANSLATE_NOOP("BankFormat", "CaixaBank"),
   u"CX", u"BtnCXParDefaut",
   QT_TRANSLATE_NOOP("BankFormat", "CaixaBank"),
   {5, 5, 7, 134, 131, 131, 25, 30, 34, 34, 43, 47, 117, 117, 0, 115, 0, 0}},
  {F::Lyonnaise, u"Lyonnaise", u"LYONNAISE DE BANQUE", u"LB", u"LyonDeBan", u"LYONN", u"Lyon", 3,
   QT_TRANSLATE_NOOP("BankFormat", "Format Lyonnaise de Banque"), u"L",
   QT_TRANSLATE_NOOP("BankFormat", "Lyonnaise de Banque"),
   QT_TRANSLATE_NOOP("BankFormat", "Format Lyonnaise de banque"),
   QT_TRANSLATE_NOOP("BankFormat", "Lyonnaise de Banque"),
   u"LB", u"BtnLBParDefaut",
   QT_TRANSLATE_NOOP("BankFormat", "Lyonnaise de Banque"),
   {47, 5, 8, 130, 130, 130, 20, 28, 34, 34, 42, 48, 75, 110, 0, 117, 0, 0}},
  {F::Neuflize, u"Neuflize", u"NEUFLIZE OBC", u"NS", u"Neuflize", u"NEUFL", u"Neufl", 3,
   QT_TRANSLATE_NOOP("BankFormat", "Format Neuflize OBC"), u"B",
   QT_TRANSLATE_NOOP("BankFormat", "Banque de Neuflize OBC"),
   QT_TRANSLATE_NOOP("BankFormat", "Format Banque de Neuflize OBC"),
   QT_TRANSLATE_NOOP("BankFormat", "Neuflize Schlumberger"),
   u"NS", u"BtnNSParDefaut",
   QT_TRANSLATE_NOOP("BankFormat", "Neuflize OBC"),
   {54, 5, 8, 130, 68, 120, 17, 23, 32, 32, 41, 41, 67, 115, 0, 110, 0, 0}},
  {F::SocieteGenerale, u"SocieteGenerale", u"SOCIÉTÉ GÉNÉRALE", u"SG", u"SocGener", u"SG", u"SGener", 9,
   QT_TRANSLATE_NOOP("BankFormat", "Format Société Générale [-- --]"), u"S",
   QT_TRANSLATE_NOOP("BankFormat", "Société Générale [-- --]"),
   QT_TRANSLATE_NOOP("BankFormat", "Format Société Générale [Lieu et Date disposition horizontale]"),
   QT_TRANSLATE_NOOP("BankFormat", "Société Générale en axe Lieu / Date horizontal"),
   u"SG", u"BtnSGParDefaut",
   QT_TRANSLATE_NOOP("BankFormat", "Société Générale [Date/Lieu axe horizontal]"),
   {25, 5, 10, 135, 75, 134, 21, 27, 33, 28, 39, 39, 95, 117, 0, 115, 0, 0}},
  {F::CCF, u"CCF", u"HSBC", u"CCF", u"CCFHSBC", u"CCF", u"HSBC", 3,
   QT_TRANSLATE_NOOP("BankFormat", "Format HSBC"), u"H",
   QT_TRANSLATE_NOOP("BankFormat", "HSBC"),
   QT_TRANSLATE_NOOP("BankFormat", "Format HSBC"),
   QT_TRANSLATE_NOOP("BankFormat", "HSBC"),
   u"CCF", u"BtnHSBCParDefaut",
   QT_TRANSLATE_NOOP("BankFormat", "HSBC"),
   {5, 5, 8, 133, 81, 133, 24, 29, 34, 32, 42, 42, 117, 117, 0, 114, 0, 0}},
  {F::Kolb, u"Kolb", u"BANQUE KOLB", u"BK", u"Kolb", u"BKOLB", u"Kolb", 3,
   QT_TRANSLATE_NOOP("BankFormat", "Format Banque Kolb"), u"B",
   QT_TRANSLATE_NOOP("BankFormat", "Banque Kolb"),
   QT_TRANSLATE_NOOP("BankFormat", "Format Banque Kolb"),
   QT_TRANSLATE_NOOP("BankFormat", "Banque Kolb"),
   u"K", u"BtnKParDefaut",
   QT_TRANSLATE_NOOP("BankFormat", "Kolb"),
   {8, 8, 10, 131, 135, 135, 21, 27, 33, 32, 40, 46, 115, 113, 0, 100, 0, 0}},
  {F::CIC, u"CIC", u"CRÉDIT INDUSTRIEL et COMMERCIAL", u"CIC", u"CIC", u"CIC", u"CIC", 3,
   QT_TRANSLATE_NOOP("BankFormat", "Format CIC"), u"C",
   QT_TRANSLATE_NOOP("BankFormat", "CIC"),
   QT_TRANSLATE_NOOP("BankFormat", "Format CIC"),
   QT_TRANSLATE_NOOP("BankFormat", "Crédit Industriel et Commercial"),
   u"CIC", u"BtnCICParDefaut",
   QT_TRANSLATE_NOOP("BankFormat", "CIC"),
   {27, 5, 8, 132, 131, 131, 19, 26, 32, 31, 40, 45, 86, 110, 0, 105, 0, 0}},
  {F::CreditAgricole3L, u"CreditAgricole3L", u"CRÉDIT AGRICOLE [3 lignes en lettres]", u"CA3L", u"CredAgric3L",
   u"CA", u"CA", 3,
   QT_TRANSLATE_NOOP("BankFormat", "Format CA [3 lignes en lettres]"), u"C",
   QT_TRANSLATE_NOOP("BankFormat", "CA [3lignes]"),
   QT_TRANSLATE_NOOP("BankFormat", "Format Crédit Agricole [3 lignes]"),
   QT_TRANSLATE_NOOP("BankFormat", "Crédit Agricole, en trois lignes de somme en lettres"),
   u"CA3L", u"BtnCA3ParDefaut",
   QT_TRANSLATE_NOOP("BankFormat", "Crédit Agricole [Somme en lettres de 3 lignes]"),
   {71, 46, 8, 135, 138, 134, 22, 27, 39, 33, 42, 47, 50, 73, 73, 110, 46, 32}},
  {F::AXA, u"AXA", u"AXA BANQUE", u"Ax", u"AXA", u"AXABA", u"AXA", 3,
   QT_TRANSLATE_NOOP("BankFormat", "Format AXA Banque"), u"A",
   QT_TRANSLATE_NOOP("BankFormat", "Axa Banque"),
   QT_TRANSLATE_NOOP("BankFormat", "Format Axa Banque"),
   QT_TRANSLATE_NOOP("BankFormat", "AXA Banque"),
   u"Ax", u"BtnAxParDefaut",
   QT_TRANSLATE_NOOP("BankFormat", "AXA"),
   {42, 4, 7, 132, 85, 131, 23, 28, 33, 32, 40, 40, 75, 110, 0, 104, 0, 0}},
  {F::Fortis, u"Fortis", u"FORTIS BANQUE", u"Fo", u"Fortis", u"FORTI", u"Fortis", 3,
   QT_TRANSLATE_NOOP("BankFormat", "Format Fortis Banque"), u"F",
   QT_TRANSLATE_NOOP("BankFormat", "Fortis Banque"),
   QT_TRANSLATE_NOOP("BankFormat", "Format Fortis Banque"),
   QT_TRANSLATE_NOOP("BankFormat", "Fortis Banque"),
   u"Fo", u"BtnFoParDefaut",
   QT_TRANSLATE_NOOP("BankFormat", "Fortis"),
   {3, 3, 6, 130, 90, 132, 23, 29, 35, 32, 43, 43, 120, 120, 0, 117, 0, 0}},
  {F::CreditCooperatif, u"CreditCooperatif", u"CRÉDIT COOPÉRATIF", u"CCo", u"CredCoop", u"CCOOP", u"CCoo", 3,
   QT_TRANSLATE_NOOP("BankFormat", "Format Crédit Coopératif"), u"C",
   QT_TRANSLATE_NOOP("BankFormat", "Crédit Coopératif"),
   QT_TRANSLATE_NOOP("BankFormat", "Format Crédit Coopératif"),
   QT_TRANSLATE_NOOP("BankFormat", "Crédit Coopératif"),
   u"CCo", u"BtnCCoParDefaut",
   QT_TRANSLATE_NOOP("BankFormat", "Crédit Coopératif"),
   {5, 5, 5, 132, 80, 132, 21, 27, 34, 29, 37, 37, 116, 115, 0, 114, 0, 0}},
  {F::CreditMaritime, u"CreditMaritime", u"CRÉDIT MARITIME", u"CMa", u"CredMari", u"CMARI", u"CMar", 3,
   QT_TRANSLATE_NOOP("BankFormat", "Format Crédit Maritime"), u"C",
   QT_TRANSLATE_NOOP("BankFormat", "Crédit Maritime"),
   QT_TRANSLATE_NOOP("BankFormat", "Format Crédit Maritime"),
   QT_TRANSLATE_NOOP("BankFormat", "Crédit Maritime"),
   u"CMa", u"BtnCMaParDefaut",
   QT_TRANSLATE_NOOP("BankFormat", "Crédit Maritime"),
   {92, 6, 9, 133, 133, 133, 21, 27, 33, 32, 41, 45, 30, 115, 0, 112, 0, 0}},
  {F::CreditNord, u"CreditNord", u"CRÉDIT DU NORD", u"CNo", u"CredNord", u"CNORD", u"CNor", 3,
   QT_TRANSLATE_NOOP("BankFormat", "Format Crédit du Nord"), u"C",
   QT_TRANSLATE_NOOP("BankFormat", "Crédit du Nord"),
   QT_TRANSLATE_NOOP("BankFormat", "Format Crédit du Nord"),
   QT_TRANSLATE_NOOP("BankFormat", "Crédit du Nord"),
   u"CNo", u"BtnCNoParDefaut",
   QT_TRANSLATE_NOOP("BankFormat", "Crédit du Nord"),
   {3, 3, 3, 132, 132, 132, 17, 25, 32, 30, 40, 45, 120, 120, 0, 119, 0, 0}},
  {F::BanquePostale, u"BanquePostale", u"LA BANQUE POSTALE", u"LBP", u"LaBanPost", u"LBPOS", u"LBPo", 3,
   QT_TRANSLATE_NOOP("BankFormat", "Format La Banque Postale"), u"L",
   QT_TRANSLATE_NOOP("BankFormat", "La Banque Postale"),
   QT_TRANSLATE_NOOP("BankFormat", "Format La Banque Postale"),
   QT_TRANSLATE_NOOP("BankFormat", "La Banque Postale"),
   u"LBP", u"BtnLBPParDefaut",
   QT_TRANSLATE_NOOP("BankFormat", "Banque Postale"),
   {45, 5, 10, 132, 133, 133, 23, 28, 34, 33, 41, 47, 75, 110, 0, 105, 0, 0}},
  {F::CreditAgricole_, u"CreditAgricole_", u"CRÉDIT AGRICOLE", u"CA_", u"CredAgric_", u"CA", u"CA", 3,
   QT_TRANSLATE_NOOP("BankFormat", "Format Crédit Agricole [-- --]"), u"C",
   QT_TRANSLATE_NOOP("BankFormat", "Crédit Agricole [--  --]"),
   QT_TRANSLATE_NOOP("BankFormat", "Format Crédit Agricole [Lieu et Date disposition horizontale]"),
   QT_TRANSLATE_NOOP("BankFormat", "Crédit Agricole en axe Lieu / Date horizontal"),
   u"CA_", u"BtnCAParDefaut_",
   QT_TRANSLATE_NOOP("BankFormat", "Crédit Agricole [Date/Lieu axe horizontal]"),
   {40, 10, 10, 135, 73, 137, 22, 28, 33, 25, 43, 43, 75, 111, 0, 108, 0, 0}},
  {F::CreditLyonnais_, u"CreditLyonnais_", u"CRÉDIT LYONNAIS LCL", u"LCL_", u"CredLyon_", u"LCL", u"CLyo", 3,
   QT_TRANSLATE_NOOP("BankFormat", "Format Crédit Lyonnais LCL [--  --]"), u"L",
   QT_TRANSLATE_NOOP("BankFormat", "LCL [-- --]"),
   QT_TRANSLATE_NOOP("BankFormat", "Format LCL [Lieu et Date disposition horizontale]"),
   QT_TRANSLATE_NOOP("BankFormat", "Le Crédit Lyonnais en axe Lieu / Date horizontal"),
   u"LCL_", u"BtnLCL_ParDefaut",
   QT_TRANSLATE_NOOP("BankFormat", "Crédit Lyonnais [Date/Lieu axe horizontal]"),
   {8, 8, 8, 130, 85, 134, 22, 29, 35, 34, 43, 43, 115, 114, 0, 112, 0, 0}},
  {F::RhoneAlpes, u"RhoneAlpes", u"BANQUE RHONE-ALPES", u"BRA", u"BRAl", u"RHONA", u"BRAl", 3,
   QT_TRANSLATE_NOOP("BankFormat", "Format Banque Rhône-Alpes"), u"B",
   QT_TRANSLATE_NOOP("BankFormat", "Banque Rhône-Alpes"),
   QT_TRANSLATE_NOOP("BankFormat", "Format Banque Rhône Alpes"),
   QT_TRANSLATE_NOOP("BankFormat", "Banque Rhône Alpes"),
   u"BRA", u"BtnBRAParDefaut",
   QT_TRANSLATE_NOOP("BankFormat", "Banque Rhône-Alpes"),
   {45, 10, 10, 131, 133, 133, 21, 27, 33, 32, 40, 46, 75, 116, 0, 113, 0, 0}},
  {F::Adaptable1, u"Adaptable1", u"", u"Adapt1H", u"Adapt1", u"ADAPH", u"AdaptH", 3,
   QT_TRANSLATE_NOOP("BankFormat", "Format adaptable 1 [--  --]"), u"Adaptables",
   QT_TRANSLATE_NOOP("BankFormat", "Adaptable 1 [-- --]"),
   QT_TRANSLATE_NOOP("BankFormat", "Format Adaptable 1 [Lieu et Date disposition horizontale]"),
   QT_TRANSLATE_NOOP("BankFormat", "\"Adaptable\" en axe Lieu / Date horizontal"),
   u"Adaptable1", u"BtnAdaptable1ParDefaut",
   "",
   {30, 3, 8, 133, 95, 134, 23, 29, 34, 32, 42, 42, 95, 105, 0, 100, 0, 0}},
  {F::Adaptable2, u"Adaptable2", u"", u"Adapt2V", u"Adapt2", u"ADAPV", u"AdaptV", 3,
   QT_TRANSLATE_NOOP("BankFormat", "Format adaptable 2 [ = ]"), u"Adaptables",
   QT_TRANSLATE_NOOP("BankFormat", "Adaptable 2 [ = ]"),
   QT_TRANSLATE_NOOP("BankFormat", "Format Adaptable 2 [Lieu et Date disposition verticale]"),
   QT_TRANSLATE_NOOP("BankFormat", "\"Adaptable\" en axe Lieu / Date vertical"),
   u"Adaptable2", u"BtnAdaptable2ParDefaut",
   "",
   {30, 3, 8, 133, 132, 132, 23, 29, 34, 32, 41, 46, 95, 105, 0, 100, 0, 0}},
  {F::CESU, u"CESU", u"Chèque Emploi Service Universel", u"CESU", u"CESU", u"CESU", u"CESU", 3,
   QT_TRANSLATE_NOOP("BankFormat", "Format Chèque Emploi Service Universel (CESU) "), u"CESU",
   "",
   QT_TRANSLATE_NOOP("BankFormat", "Format CESU"),
   QT_TRANSLATE_NOOP("BankFormat", "CESU Chèque Emploi Service"),
   u"CESU", u"BtnCESUParDefaut",
   QT_TRANSLATE_NOOP("BankFormat", "Chèque Emploi Service Universel"),
   {40, 3, 5, 133, 132, 132, 23, 29, 34, 32, 41, 46, 80, 105, 0, 97, 0, 0}},
  {F::SocieteGeneraleV, u"SocieteGeneraleV", u"SOCIÉTÉ GÉNÉRALE", u"SG_V", u"SocGenerV", u"SG", u"SGener", 9,
   QT_TRANSLATE_NOOP("BankFormat", "Format Société Générale [ = ]"), u"S",
   QT_TRANSLATE_NOOP("BankFormat", "Société Générale [ = ]"),
   QT_TRANSLATE_NOOP("BankFormat", "Format Société Générale [Lieu et Date disposition verticale]"),
   QT_TRANSLATE_NOOP("BankFormat", "Société Générale en axe Lieu / Date vertical"),
   u"SG_V", u"BtnSG_VParDefaut",
   QT_TRANSLATE_NOOP("BankFormat", "Société Générale [Date/Lieu axe vertical]"),
   {24, 5, 10, 130, 135, 135, 21, 27, 33, 29, 39, 45, 99, 107, 0, 115, 0, 0}},
}};
// clang-format on

constexpr bool rowsInCodeOrder() {
  // Compares each row's id, cast to its number, with its index. Being constexpr, it runs inside
  // the static_assert, so a row moved or added out of place fails the build instead of making
  // bankFormat(id) return another format's data.
  for (size_t i = 0; i < kRows.size(); ++i) {
    if (static_cast<size_t>(kRows[i].id) != i) return false;
  }
  return true;
}
// untranslated: compiler message
static_assert(rowsInCodeOrder(), "the catalogue follows the order of FormatId");

// The three values a first start reads that the reset does not put back.
struct FirstStartValue {
  FormatId id;
  // A parameter number as layoutKey uses it, not a slot of Values.
  int parameter;
  int value;
};
// Applied by fromRow to firstStartLayout alone, so a reset brings back the Row value. One format
// appears twice here and receives both overrides.
constexpr FirstStartValue kFirstStartValues[] = {
    {F::CaisseEpargne, 14, 120},
    {F::Kolb, 14, 125},
    {F::Kolb, 16, 120},
};

// Fifteen parameters, 1 to 14 and 16; parameter 15 is absent.
constexpr int kStandardParameters[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16};
// All eighteen, in the order of the slots of Values.
constexpr int kThreeLineParameters[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 30, 31};

// Reads the literal up to its terminating zero.
QString str(const char16_t *s) {
  return QString::fromUtf16(s);
}

// Translated in the "BankFormat" context, the one every QT_TRANSLATE_NOOP in kRows names, so each
// marked source text finds its translation.
QString caption(const char *s) {
  return QCoreApplication::translate("BankFormat", s);
}

// threeWordLines comes from comparing the id, not from a row field. The name is passed twice, and
// both layouts start from the same reset values.
BankFormat fromRow(const Row &row) {
  BankFormat f{row.id,
               FormatCode::code(row.id),
               str(row.name),
               str(row.display),
               str(row.layoutPrefix),
               str(row.name),
               str(row.backPrefix),
               str(row.journal),
               str(row.csv),
               row.accounts,
               row.id == F::CreditAgricole3L,
               caption(row.menu),
               str(row.letter),
               caption(row.page),
               caption(row.hint),
               caption(row.resetName),
               str(row.fieldSuffix),
               str(row.resetButton),
               caption(row.longName),
               FormatLayout{row.reset},
               FormatLayout{row.reset}};
  // Scans the overrides; a format not listed keeps its two layouts equal.
  for (const FirstStartValue &v : kFirstStartValues) {
    if (v.id == row.id) f.firstStartLayout.set(v.parameter, v.value);
  }
  return f;
}

// Built and translated once, at the first call.
const std::array<BankFormat, kFormatCount> &table() {
  // A function-local static is initialized once, even with concurrent callers. The captions follow
  // the translator installed at that first call; a translator installed later does not change
  // them.
  static const std::array<BankFormat, kFormatCount> formats = [] {
    std::array<BankFormat, kFormatCount> out;
    // Output slot i receives row i, so the array is indexed by FormatId as the static_assert
    // guarantees.
    std::transform(kRows.begin(), kRows.end(), out.begin(), fromRow);
    return out;
  }();
  return formats;
}

using Item = FormatMenuItem;
using K = FormatMenuItem::Kind;
// A menu entry for one format.
constexpr Item fmt(FormatId id) {
  return {K::Format, id};
}
// The menu in its own order, not FormatId's: the home entry and a separator, then the formats,
// with separators before the two adaptable formats and before the last one. Each of the 28 formats
// appears exactly once.
constexpr Item kMenu[] = {
    {K::Home},
    {K::Separator},
    fmt(F::AXA),
    fmt(F::BanquePopulaire),
    fmt(F::Kolb),
    fmt(F::RhoneAlpes),
    fmt(F::ScalbertDupont),
    fmt(F::BNP),
    fmt(F::CaisseEpargne),
    fmt(F::Caixa),
    fmt(F::CIC),
    fmt(F::CreditAgricole_),
    fmt(F::CreditAgricole),
    fmt(F::CreditAgricole3L),
    fmt(F::CreditCooperatif),
    fmt(F::CreditLyonnais_),
    fmt(F::CreditLyonnais),
    fmt(F::CreditMaritime),
    fmt(F::CreditMutuel),
    fmt(F::CreditNord),
    fmt(F::Fortis),
    fmt(F::CCF),
    fmt(F::BanquePostale),
    fmt(F::Lyonnaise),
    fmt(F::Neuflize),
    fmt(F::SocieteGenerale),
    fmt(F::SocieteGeneraleV),
    {K::Separator},
    fmt(F::Adaptable1),
    fmt(F::Adaptable2),
    {K::Separator},
    fmt(F::CESU),
};

// Each page lists exactly the formats whose Row letter is that page's name, in the page's own
// order. Together the nine lists hold each of the 28 formats once.
constexpr FormatId kPageA[] = {F::AXA};
constexpr FormatId kPageB[] = {F::Kolb,           F::BNP,     F::BanquePopulaire, F::RhoneAlpes,
                               F::ScalbertDupont, F::Neuflize};
constexpr FormatId kPageC[] = {F::CaisseEpargne,
                               F::CreditAgricole,
                               F::CreditAgricole_,
                               F::CreditAgricole3L,
                               F::Caixa,
                               F::CreditCooperatif,
                               F::CIC,
                               F::CreditMaritime,
                               F::CreditMutuel,
                               F::CreditNord};
constexpr FormatId kPageF[] = {F::Fortis};
constexpr FormatId kPageH[] = {F::CCF};
constexpr FormatId kPageL[] = {F::BanquePostale, F::CreditLyonnais, F::CreditLyonnais_, F::Lyonnaise};
constexpr FormatId kPageS[] = {F::SocieteGeneraleV, F::SocieteGenerale};
constexpr FormatId kPageAdaptables[] = {F::Adaptable1, F::Adaptable2};
constexpr FormatId kPageCESU[] = {F::CESU};

}  // namespace

// Spans over the constant arrays, valid for the whole program: 18 numbers for the format with
// threeWordLines, 15 for every other format.
std::span<const int> BankFormat::parameters() const {
  if (threeWordLines) return kThreeLineParameters;
  return kStandardParameters;
}

// A linear search over at most 18 numbers. hasParameter(15) and hasParameter(30) are false for
// every format but the three-line one.
bool BankFormat::hasParameter(int n) const {
  const std::span<const int> p = parameters();
  return std::find(p.begin(), p.end(), n) != p.end();
}

// A span over the static table, built on the first call and alive until the program ends.
std::span<const BankFormat> bankFormats() {
  return table();
}

// Indexes by the enum's number, so id must be a FormatId value below kFormatCount; the
// static_assert ties that number to the row order.
const BankFormat &bankFormat(FormatId id) {
  return table()[static_cast<size_t>(id)];
}

// Exact, case-sensitive comparison with each row's name: "Adaptable1" gives F::Adaptable1, and
// "adaptable1" gives nullopt.
std::optional<FormatId> formatFromName(QStringView name) {
  for (const BankFormat &f : table()) {
    if (f.name == name) return f.id;
  }
  return std::nullopt;
}

// The labels of the two adaptable formats, in their order.
AdaptableLabels AdaptableLabels::fromSettings(const AppSettings &settings) {
  return {settings.text(Key::Adaptable1), settings.text(Key::Adaptable2)};
}

// Adaptable formats show the label from the settings; every other format shows its fixed display
// name.
QString displayName(FormatId id, const AdaptableLabels &labels) {
  const BankFormat &f = bankFormat(id);
  return f.isAdaptable() ? labels.label(id) : f.displayName;
}

// For an adaptable format, the translated "Format " precedes the label: a label "Perso" gives
// "Format Perso" unless a translation replaces the prefix.
QString menuCaption(FormatId id, const AdaptableLabels &labels) {
  const BankFormat &f = bankFormat(id);
  return f.isAdaptable() ? QCoreApplication::translate("BankFormat", "Format ") + labels.label(id)
                         : f.menuEntry;
}

QString homeEntryCaption() {
  return QCoreApplication::translate("BankFormat", "Accueil du choix de votre format bancaire de chèques...");
}

QString noFormatLabel() {
  return QCoreApplication::translate("BankFormat", "AUCUN FORMAT SÉLECTIONNÉ");
}

// Prefix then number with no separator: the Adaptable1 row's prefix "Adapt1H" and parameter 14
// give "Adapt1H14".
QString layoutKey(FormatId id, int parameter) {
  return bankFormat(id).layoutPrefix + QString::number(parameter);
}

// "Compte", then the account number, then the format's suffix: account 2 gives "Compte2" followed
// by the suffix.
QString accountKey(FormatId id, int account) {
  // untranslated: settings key
  return QStringLiteral("Compte") + QString::number(account) + bankFormat(id).accountSuffix;
}

// Built like accountKey, with "Cheque" in front.
QString chequeKey(FormatId id, int account) {
  // untranslated: settings key
  return QStringLiteral("Cheque") + QString::number(account) + bankFormat(id).accountSuffix;
}

// The Adaptable1 row's back prefix "Adapt1", account 1 and item "X" give "Adapt1Cpt1X".
QString backKey(FormatId id, int account, const QString &item) {
  // untranslated: settings key
  return bankFormat(id).backPrefix + QStringLiteral("Cpt") + QString::number(account) + item;
}

// The Adaptable1 row's code "ADAPH" and account 3 give "J_ADAPH3.TXT". Rows sharing a code share
// the file for each account number.
QString journalFileName(FormatId id, int account) {
  return QStringLiteral("J_") + bankFormat(id).journalCode + QString::number(account) +
         QStringLiteral(".TXT");
}

// The Adaptable2 row's part "AdaptV" and account 1 give "JournalAdaptV1.csv".
QString csvFileName(FormatId id, int account) {
  // untranslated: file name
  return QStringLiteral("Journal") + bankFormat(id).csvPart + QString::number(account) +
         QStringLiteral(".csv");
}

// The constant menu list, in display order.
std::span<const FormatMenuItem> formatMenuOrder() {
  return kMenu;
}

// Nine pages, one for each distinct letter in kRows. The table is built once, at the first call.
std::span<const AdjustmentLetterPage> adjustmentLetterPages() {
  // untranslated: letters are also the pages' object names
  static const std::array<AdjustmentLetterPage, 9> pages = {{
      {QStringLiteral("A"), kPageA, F::AXA},
      {QStringLiteral("B"), kPageB, F::Kolb},
      {QStringLiteral("C"), kPageC, F::CaisseEpargne},
      {QStringLiteral("F"), kPageF, F::Fortis},
      {QStringLiteral("H"), kPageH, F::CCF},
      {QStringLiteral("L"), kPageL, F::BanquePostale},
      {QStringLiteral("S"), kPageS, F::SocieteGenerale},
      {QStringLiteral("Adaptables"), kPageAdaptables, std::nullopt},
      {QStringLiteral("CESU"), kPageCESU, F::CESU},
  }};
  // The third member names a format for every page but Adaptables, which has none.
  return pages;
}
