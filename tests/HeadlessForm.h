#pragma once

#include "conversion/AmountFieldModel.h"
#include "conversion/Converter.h"
#include "conversion/WordLabel.h"

#include <functional>
#include <string>
#include <vector>

namespace tutarix::test {

class WordLabelModel : public WordLabel {
public:
    WordLabelModel(std::string name, std::vector<std::string>& trace)
        : m_name(std::move(name))
        , m_trace(trace) {}

    std::string caption = ".";

    void setCaption(const std::string& words) override {
        caption = words;
        m_trace.push_back(m_name);
    }

private:
    std::string m_name;
    std::vector<std::string>& m_trace;
};

// The main window's amounts without a screen: six field models and six labels wired to the
// converter as the window wires them. The trace records, in order, "Name(" and ")" around each
// operation run by an event, "PBNumEditN:text" for each change of a field's text and the name
// of each label given a caption, so that order and nesting show.
class HeadlessForm {
public:
    explicit HeadlessForm(const Separators& s)
        : PBNumEdit1(-1, false, s)
        , PBNumEdit2(2, false, s)
        , PBNumEdit3(-1, false, s)
        , PBNumEdit4(2, false, s)
        , PBNumEdit5(2, true, s)
        , PBNumEdit6(-1, true, s) {
        bindChange(PBNumEdit1, "PBNumEdit1",
                   [this] { run("PBNumEdit1Change", [this] { converter.PBNumEdit1Change(); }); });
        bindChange(PBNumEdit2, "PBNumEdit2", [] {});
        bindChange(PBNumEdit3, "PBNumEdit3",
                   [this] { run("PBNumEdit3Change", [this] { converter.PBNumEdit3Change(); }); });
        bindChange(PBNumEdit4, "PBNumEdit4", [] {});
        bindChange(PBNumEdit5, "PBNumEdit5", [] {});
        bindChange(PBNumEdit6, "PBNumEdit6", [] {});
        PBNumEdit2.onKeyUp = [this](auto) {
            run("PBNumEdit2KeyUp", [this] { converter.PBNumEdit2KeyUp(); });
        };
        PBNumEdit4.onKeyUp = [this](auto) {
            run("PBNumEdit4KeyUp", [this] { converter.PBNumEdit4KeyUp(); });
        };
    }

    void clickBalanceCaption() {
        run("VrLabel3Click", [this] { converter.VrLabel3Click(); });
    }

    std::vector<std::string> trace;
    AmountFieldModel PBNumEdit1, PBNumEdit2, PBNumEdit3, PBNumEdit4, PBNumEdit5, PBNumEdit6;
    WordLabelModel Label3{"Label3", trace}, Label4{"Label4", trace}, Label5{"Label5", trace},
        Label7{"Label7", trace}, Label9{"Label9", trace}, Label11{"Label11", trace};
    Converter converter{{PBNumEdit1, PBNumEdit2, PBNumEdit3, PBNumEdit4, PBNumEdit5, PBNumEdit6,
                         Label3, Label4, Label5, Label7, Label9, Label11}};

private:
    void bindChange(AmountFieldModel& field, const char* name, std::function<void()> operation) {
        field.onChange = [this, &field, name, operation] {
            trace.push_back(std::string(name) + ":" + field.text());
            operation();
        };
    }

    template <typename Operation> void run(const char* name, Operation operation) {
        trace.push_back(std::string(name) + "(");
        operation();
        trace.push_back(")");
    }
};

} // namespace tutarix::test
