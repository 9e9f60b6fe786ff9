// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class ControlLink;
class HeadsetModel;

// The model a page shows and calls: the one it is given (the program hands every page the
// same one), or, for a page made on its own, a model of its own on the default device link,
// CMainControl::getInstance().
class PageModel
{
public:
    explicit PageModel(HeadsetModel *given);
    ~PageModel();
    PageModel(const PageModel &) = delete;
    PageModel &operator=(const PageModel &) = delete;

    HeadsetModel *get() const { return m_model; }
    HeadsetModel *operator->() const { return m_model; }

private:
    std::unique_ptr<ControlLink> m_ownLink;
    std::unique_ptr<HeadsetModel> m_ownModel;
    HeadsetModel *m_model;
};
