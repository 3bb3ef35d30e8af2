#pragma once
// The sources and users of one processing chain: the windows whose data a user's data
// view combines, and the users that work on exactly those sources. Entries keep their
// insertion order; the pipeline owns its two lists and their names, never the windows.
class BaseWindow;
class SearchableBxNamedObjectList;

class BXPipeline {
public:
    BXPipeline() = default;
    ~BXPipeline();
    BXPipeline(const BXPipeline&) = delete;
    BXPipeline& operator=(const BXPipeline&) = delete;

    // Appends the source, also when it is already listed (which is logged); 1 when appended.
    int AddDataSource(const char* name, BaseWindow* window);
    // Appends the user unless it is listed already (then 1 and nothing added).
    int AddUser(const char* name, BaseWindow* window);
    int IsUserPresent(BaseWindow* window);
    int IsSourcePresent(BaseWindow* window);
    int GetNumberOfSourceObjects();
    int GetNumberOfUserObjects();
    BaseWindow* GetUser(long i);
    char* GetPointerToUserName(long i);
    BaseWindow* GetSourceObject(long i);
    char* GetPointerToSourceName(long i);
    // A new pipeline with the same sources, then the same users, names and order; null when
    // this one has no sources or an addition fails.
    BXPipeline* CreateClone();
    // 1 when both hold the same sources with the same multiplicities, in any order; 0 when
    // this pipeline has no sources.
    int EqualPipelineSources(BXPipeline* other);

private:
    SearchableBxNamedObjectList* users = nullptr;
    SearchableBxNamedObjectList* sources = nullptr;
};
