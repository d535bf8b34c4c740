#pragma once
// The tools of later modules that jumps and links call: the questionnaire,
// the database forms, the product archive, printing and searching. The
// program hands in the tools it has. Every member answers as a program
// without that tool would: there are no answers to register, no record to
// keep, and RunToolLink reports that the link's tool is not there, so the
// linker can say what it could not do instead of pretending.

#include "XeLinkSet.h"

#include <QString>

#include <optional>

class ILinkTools
{
public:
    virtual ~ILinkTools() = default;

    // `tools`, or the answers of a program without any.
    static ILinkTools &OrNone(ILinkTools *tools)
    {
        static ILinkTools none;
        return tools ? *tools : none;
    }

    // --- the questionnaire
    // Registers the answers given in `node` before it is left; false when
    // the questionnaire objects to leaving it.
    virtual bool RegisterAnswers(int node) { Q_UNUSED(node); return true; }
    // Writes the answers already given into the text fields of `node`,
    // which is about to be shown.
    virtual void FillTextFields(int node) { Q_UNUSED(node); }
    // The answering time of the current node starts now.
    virtual void StartAnswerTime() {}
    // A correction button: the set the verification of the answers of
    // `node` runs (empty when it runs none), from the set being run and the
    // button's own link data; nullopt when there is no questionnaire.
    virtual std::optional<XeLinkSet> VerifyLinks(const XeLinkSet &running, bool playMode, const QString &data, int node)
    {
        Q_UNUSED(running); Q_UNUSED(playMode); Q_UNUSED(data); Q_UNUSED(node);
        return std::nullopt;
    }

    // --- the database forms
    // The record the first form window of `node` shows is kept in the
    // window for the next visit.
    virtual void KeepCurrentRecord(int node) { Q_UNUSED(node); }

    // --- the product archive
    // The reader's language changed: the product archive reloads in it.
    virtual void LanguageChanged(int language) { Q_UNUSED(language); }

    // --- links whose whole work is a tool's: the questionnaire's reports,
    // the product and order dialogs, printing, node and text search.
    // False when the program has no such tool.
    virtual bool RunToolLink(const XeLink &link, bool playMode) { Q_UNUSED(link); Q_UNUSED(playMode); return false; }
};
