#pragma once
// The program's document templates: each document kind with the class of its
// first window, and every further window of a configuration, a run and a
// performance comparison, registered in the order of DocTemplateId so that an
// id finds its template. The documents are made here; the views of their
// windows are the reports', bound by BindTemplateViews, and until then a
// template opens no document and no window.
class CDocManager;

void RegisterDocumentTemplates(CDocManager& docManager);
