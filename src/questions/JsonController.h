#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The member names of the question file, and the copies of each language's question file:
// the one cached in the store and the one packed with the app.
class JsonController {
public:
    static const std::string QuestionSchedule_TAG;
    static const std::string MultipleChoiseImageCategory_TAG;
    static const std::string MultipleChoiseTextCategory_TAG;
    static const std::string TrueFalseCategory_TAG;
    static const std::string TypeTextCategory_TAG;
    static const std::string QuestionText_TAG;
    static const std::string QuestionAnswers_TAG;
    static const std::string QuestionAnswers_Answer_TAG;
    static const std::string QuestionAnswers_Correct_TAG;
    static const std::string QuestionLinkToPicture_TAG;
    static const std::string QuestionFunFactText_TAG;
    static const std::string QuestionDifficulty_TAG;
    static const std::string QuestionAuthor_TAG;
    static const std::string QuestionAuthorUrl_TAG;
    static const std::string QuestionLicence_TAG;
    static const std::string QuestionLicenceUrl_TAG;
    static const std::string QuestionVersion_TAG;

    // The store key under which an older game cached a language's question file: language + "_JSON".
    static std::string returnKeyForJson(const std::string& language);
    // The file of the data folder that caches a language's question file.
    static std::string CachedFileName(const std::string& language);
    // Caches a question file text for a language: the file is replaced as one step, flushed to the
    // disk. A caller checks the text first (IsQuestionFile); it is not checked again when read.
    static void StoreJsonInMemory(const std::string& language, const std::string& jsonString);
    // The cached file, read once, with room past its end for the JSON parser's padding so that it
    // is parsed where it lies; on first use the packed one, which is cached then.
    static std::string GetJsonFromMemory(const std::string& language);
    // Caches the packed file of the language in place of the cached one, and gives it.
    static std::string CachePackedJson(const std::string& language);
    // The packed file of the language, else the packed English one; empty (logged) when neither exists.
    static std::string GetJsonFromResources(const std::string& language);

    // The download address of the selected language's question file, a setting per language
    // (config/addresses.json); TURKISH and names that are no language get the English address.
    static std::string ReturnLinkForJson();
    // Whether a text may stand as a language's cached file: a JSON object whose schedule names at
    // least one question and only questions the file defines, each within the text limits, with a
    // short key and, when it names a picture, a web link to it. Tells why not in the log.
    static bool IsQuestionFile(const std::string& text);
    // Whether a picture link is one the game downloads from: http or https.
    static bool IsPictureLink(std::string_view link);
    // A question file that an older game cached in the store moves to the cached file, checked once
    // on the way: one that is no question file gives way to the packed one. The store's copy is
    // deleted only once the file is whole, so a kill at any point keeps one of them.
    static void ReplaceUnplayableCache(const std::string& language);
    // A longer answer is not taken as a question file.
    static constexpr size_t maxQuestionFileBytes = size_t{64} << 20;
};
