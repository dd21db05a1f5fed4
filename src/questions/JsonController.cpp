/*
 * Manages the question file of each language across three places: the store copy of an older game,
 * the cached file in the data folder and the file packed with the app. GetJsonFromMemory is the
 * reading path: it first settles a store copy through ReplaceUnplayableCache, then reads the
 * cached file, and falls back to the packed one, which it caches. IsQuestionFile holds the rules a
 * text must meet; StoreJsonInMemory writes without applying them, so the check belongs before that
 * call.
 */
#include "questions/JsonController.h"

#include <simdjson.h>
#include <spdlog/spdlog.h>

#include <optional>
#include <unordered_set>

#include "foundation/ContentAddresses.h"
#include "platform/engine/Engine.h"
#include "platform/files/DataFiles.h"
#include "platform/files/PackedFiles.h"
#include "platform/store/Store.h"
#include "questions/JsonValueReader.h"
#include "questions/Language.h"
#include "questions/QuestionTextLimits.h"

const std::string JsonController::QuestionSchedule_TAG = "schedule";
// The four category names are also the first part of a question's identity, so they must match
// both the member names in the file and the entries of its schedule.
const std::string JsonController::MultipleChoiseImageCategory_TAG = "guessThePicture_JSON";
const std::string JsonController::MultipleChoiseTextCategory_TAG = "withoutPicture_JSON";
const std::string JsonController::TrueFalseCategory_TAG = "trueFalse_JSON";
const std::string JsonController::TypeTextCategory_TAG = "QA_JSON";
const std::string JsonController::QuestionText_TAG = "question";
const std::string JsonController::QuestionAnswers_TAG = "answers";
const std::string JsonController::QuestionAnswers_Answer_TAG = "answer";
const std::string JsonController::QuestionAnswers_Correct_TAG = "correct";
const std::string JsonController::QuestionLinkToPicture_TAG = "link_to_picture";
const std::string JsonController::QuestionFunFactText_TAG = "fun_fact";
const std::string JsonController::QuestionDifficulty_TAG = "difficulty";
const std::string JsonController::QuestionAuthor_TAG = "author";
const std::string JsonController::QuestionAuthorUrl_TAG = "author_url";
const std::string JsonController::QuestionLicence_TAG = "licence";
const std::string JsonController::QuestionLicenceUrl_TAG = "licence_url";
const std::string JsonController::QuestionVersion_TAG = "verzija_slike";

namespace {
const std::string kPackedFolder = "Json_files/";
const std::string kPackedEnding = "_questions";
const std::string kEnglish = "ENGLISH";
}  // namespace

std::string JsonController::returnKeyForJson(const std::string& language) {
    return language + "_JSON";
}

// For ENGLISH this gives ENGLISH_questions.json, while the packed resource is asked for as
// Json_files/ENGLISH_questions, without the .json.
std::string JsonController::CachedFileName(const std::string& language) {
    return language + kPackedEnding + ".json";
}

void JsonController::StoreJsonInMemory(const std::string& language, const std::string& jsonString) {
    engine::Engine& engine = engine::Engine::Get();
    // A failed write returns before the store is touched, so an older copy there is not lost along
    // with the new text.
    if (!engine.dataFiles().WriteAtomically(CachedFileName(language), jsonString)) {
        spdlog::error("the question file of {} could not be cached", language);
        return;
    }
    // The copy an older game kept in the store is outdated now.
    engine::Store& store = engine.store();
    // The store is saved only when a key was really deleted; later calls for the same language
    // find none and skip the save.
    if (const std::string key = returnKeyForJson(language); store.HasKey(key)) {
        store.DeleteKey(key);
        store.Save();
    }
}

std::string JsonController::GetJsonFromMemory(const std::string& language) {
    // This has to run before the read. Otherwise a missing file would lead straight to
    // CachePackedJson, whose StoreJsonInMemory deletes the store's copy without anyone having
    // looked at it.
    ReplaceUnplayableCache(language);
    if (auto text = engine::Engine::Get().dataFiles().ReadAll(CachedFileName(language), maxQuestionFileBytes,
                                                              simdjson::SIMDJSON_PADDING))
        return std::move(*text);
    return CachePackedJson(language);
}

std::string JsonController::CachePackedJson(const std::string& language) {
    std::string packed = GetJsonFromResources(language);
    // An empty text means that no packed file was found; it is not written, so it cannot replace a
    // cached file. The packed text is returned even when caching it fails.
    if (!packed.empty()) StoreJsonInMemory(language, packed);
    return packed;
}

std::string JsonController::GetJsonFromResources(const std::string& language) {
    const engine::PackedFiles& packedFiles = engine::Engine::Get().packedFiles();
    if (auto text = packedFiles.LoadTextResource(kPackedFolder + language + kPackedEnding))
        return std::move(*text);
    // The caller is not told of the switch to English: CachePackedJson for a language without a
    // packed file stores the English text under that language's file name, and later reads find it
    // there.
    spdlog::info("no packed question file for {}: using the English one", language);
    if (auto text = packedFiles.LoadTextResource(kPackedFolder + kEnglish + kPackedEnding))
        return std::move(*text);
    spdlog::error("no packed English question file");
    return {};
}

std::string JsonController::ReturnLinkForJson() {
    const auto& addresses = ContentAddresses::Current().questionFiles;
    auto found = addresses.find(Language::SELECTED_LANGUAGE());
    if (found == addresses.end()) found = addresses.find(kEnglish);
    // Reached with end() only when both the selected language and ENGLISH are without an address;
    // the caller then gets an empty string and has to expect it.
    if (found == addresses.end()) {
        spdlog::error("no download address for the English question file");
        return {};
    }
    return found->second;
}

bool JsonController::IsQuestionFile(const std::string& text) {
    // The elements and string views used below point into memory this parser owns, so it has to
    // outlive them. What must last longer, such as the identities, is copied into std::string.
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    if (parser.parse(text).get(root) != simdjson::SUCCESS || !root.is_object()) {
        spdlog::warn("question file is no JSON object");
        return false;
    }
    // Identities as the parser makes them: the category's name, "_ID_" and the question's key.
    std::unordered_set<std::string> defined;
    for (const std::string* tag : {&MultipleChoiseImageCategory_TAG, &MultipleChoiseTextCategory_TAG,
                                   &TypeTextCategory_TAG, &TrueFalseCategory_TAG}) {
        simdjson::dom::object questions;
        const JsonValueReader::Value category = JsonValueReader::Member(root, *tag);
        // A category that is missing or no object is not an error in itself; it just defines
        // nothing, and a schedule entry naming one of its questions fails further down.
        if (!category || category->get_object().get(questions) != simdjson::SUCCESS) continue;
        for (const auto [key, value] : questions) {
            // Tested before the identity is built, and the message gives only the key's length, so
            // an overlong key is not written to the log.
            if (key.size() > QuestionTextLimits::keyBytes) {
                spdlog::warn("question file: a key of {} has {} bytes, more than {}", *tag, key.size(),
                             QuestionTextLimits::keyBytes);
                return false;
            }
            // The key "12" in QA_JSON becomes "QA_JSON_ID_12", and a schedule entry must be
            // exactly that text to count as defined.
            std::string identity = *tag + "_ID_" + std::string(key);
            // A text too long to lay out and draw would freeze the game on its screen.
            if (const auto over = QuestionTextLimits::Over(value); !over.empty()) {
                spdlog::warn("question file: {}: {} has {} bytes, more than {}", identity, over.front().field,
                             over.front().bytes, over.front().limit);
                return false;
            }
            // A question may go without a picture, but one it names comes from the web.
            const JsonValueReader::Value link = JsonValueReader::Member(value, QuestionLinkToPicture_TAG);
            std::string_view linkText;
            // get returns an error code that counts as true when the member is not a string. A
            // link that is null, a number or an empty text is therefore refused like one with
            // another scheme; only leaving the member out means no picture.
            if (link && (link->get_string().get(linkText) || !IsPictureLink(linkText))) {
                spdlog::warn("question file: {}: the picture link is no web link", identity);
                return false;
            }
            defined.insert(std::move(identity));
        }
    }
    size_t scheduled = 0;
    std::optional<std::string> undefined;
    // Runs after all categories are read, since an entry may name a question from any of them.
    // ForEach cannot be stopped early, so the first undefined entry is kept for the message and
    // the rest are only counted. An entry that is null or an object reads as empty text, which
    // never matches because each identity contains "_ID_".
    JsonValueReader::ForEach(JsonValueReader::Member(root, QuestionSchedule_TAG),
                             [&](const simdjson::dom::element& entry) {
                                 ++scheduled;
                                 std::string identity = JsonValueReader::Text(entry);
                                 if (!undefined && !defined.contains(identity))
                                     undefined = std::move(identity);
                             });
    // A schedule that is missing, empty or not an array ends up here, since ForEach visits nothing
    // in these cases.
    if (scheduled == 0) {
        spdlog::warn("question file schedules no question");
        return false;
    }
    if (undefined) {
        spdlog::warn("question file schedules \"{}\", which it does not define", *undefined);
        return false;
    }
    return true;
}

bool JsonController::IsPictureLink(std::string_view link) {
    return link.starts_with("http://") || link.starts_with("https://");
}

void JsonController::ReplaceUnplayableCache(const std::string& language) {
    engine::Engine& engine = engine::Engine::Get();
    const std::string key = returnKeyForJson(language);
    // The usual way out: once the store's copy has been moved or dropped, a read costs only this
    // lookup and no second check of the text.
    if (!engine.store().HasKey(key)) return;
    // A file there was written whole after the store's copy: the copy is only left to delete.
    if (engine.dataFiles().Exists(CachedFileName(language))) {
        engine.store().DeleteKey(key);
        engine.store().Save();
        return;
    }
    const std::string stored = engine.store().GetString(key);
    if (IsQuestionFile(stored)) {
        StoreJsonInMemory(language, stored);
        return;
    }
    spdlog::warn("the cached question file of {} cannot be played: the packed one replaces it", language);
    // StoreJsonInMemory, called from there, also deletes the store's key. If no packed text is
    // found or the write fails, the key stays and the next read comes through here again.
    CachePackedJson(language);
}
