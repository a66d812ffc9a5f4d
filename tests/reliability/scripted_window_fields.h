#pragma once
// The model's fields put into the scripted window, for the suite and the fuzzer alike.
#include "tests/reliability/page_model.h"
#include "tests/support/scripted_run_window.h"

namespace quire::reliability {

/// Puts the model's fields into the window, BackgroundAttr as the window would build it.
inline void putFields(ScriptedRunWindow& window, const model::Fields& f)
{
    window.fields = FieldTexts{
        .author = f.author,
        .title = f.title,
        .face = f.face,
        .authorSize = f.authorSize,
        .titleSize = f.titleSize,
        .bodySize = f.bodySize,
        .headingColour = f.headingColour,
        .textColour = f.textColour,
        .indent = f.indent,
    };
    window.backgroundAttr = model::backgroundAttribute(f.picture);
}

/// The model's fields for the window's texts and picture name.
inline model::Fields modelFields(const FieldTexts& t, const std::string& picture)
{
    return model::Fields{
        .title = t.title,
        .author = t.author,
        .face = t.face,
        .authorSize = t.authorSize,
        .titleSize = t.titleSize,
        .bodySize = t.bodySize,
        .headingColour = t.headingColour,
        .textColour = t.textColour,
        .indent = t.indent,
        .picture = picture,
    };
}

}  // namespace quire::reliability
