#pragma once
// A window of its own that shows a long job's progress (a bar it draws
// itself): the progress port finds it by name on the desk and hands it the
// job's start, steps and end instead of opening a progress window; it stays
// open at the end.
namespace corvana {

class RicevitoreProgresso {
public:
    virtual ~RicevitoreProgresso() = default;
    virtual void inizioProgresso() = 0;
    virtual void avanzamentoProgresso(int fatto, int totale) = 0;
    virtual void fineProgresso() = 0;
};

}  // namespace corvana
